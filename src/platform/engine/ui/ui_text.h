// A UI text component: the string it shows and whether it is drawn. The full UI widgets build on it.
#pragma once

#include <string>

#include "platform/engine/core/component.h"

namespace Engine {

class UIText : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

protected:
    bool EngineEnabled() const override { return _enabled; }

private:
    static const Reflect::Registrar _registration;

    std::string _text;
    bool _enabled = true;
};

} // namespace Engine
