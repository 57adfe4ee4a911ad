// Something with a transparency a screen animation can fade.
#pragma once

namespace Corvane::UI::Animations::Tweeners::Properties::Elements {

class ITransparentElement {
public:
    virtual ~ITransparentElement() = default;

    /// 0 transparent, 1 opaque.
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties::Elements
