// A UI text: a string drawn in its rectangle with a colour, a font size and an alignment.
#pragma once

#include <string>

#include "platform/engine/ui/graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Points at a scale factor of 1.
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

private:
    static const Reflect::Registrar _registration;

    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

} // namespace Engine
