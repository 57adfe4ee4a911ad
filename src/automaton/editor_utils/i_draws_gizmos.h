// IDrawsGizmos: a component with a developer-view drawing, called by `Gizmos::DrawScene`.
#pragma once

namespace Corvane::FSA::EditorUtils {

class IDrawsGizmos {
public:
    virtual ~IDrawsGizmos() = default;

    /// Draws through `Gizmos`, whose colour is white when it is called.
    virtual void OnDrawGizmos() = 0;

protected:
    IDrawsGizmos() = default;
    IDrawsGizmos(const IDrawsGizmos&) = default;
    IDrawsGizmos& operator=(const IDrawsGizmos&) = default;
};

} // namespace Corvane::FSA::EditorUtils
