// A one-line text input: a click gives it the keyboard, typed text is added, backspace removes, Enter submits.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/event.h"
#include "platform/engine/resources/scene_event.h"
#include "platform/engine/ui/pointer_handlers.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/text.h"

namespace Engine {

/// At most one field has the keyboard at a time. It keeps it until Enter, a press outside the field, or the field
/// being disabled; losing it ends the edit. The text component shows the text, with a caret while the field has the
/// keyboard; the placeholder shows while the text is empty and the field does not have the keyboard.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    /// Raised with the text whenever typing changes it.
    Event<const std::string&> onValueChanged;
    /// Raised with the text when the edit ends (Enter or the keyboard taken away); code listeners run after the
    /// scene-bound `_onEndEdit` ones.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    /// Sets the text as it stands (no content or length check) without raising `onValueChanged`.
    void SetText(std::string text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    /// Characters (code points) at most; 0 for no limit.
    int GetCharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    Text* GetTextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    /// Gives it the keyboard when interactable (taking it from any other field).
    void ActivateInputField();
    /// Takes the keyboard away and ends the edit; nothing when it does not have it.
    void DeactivateInputField();
    bool IsFocused() const;
    /// The field that has the keyboard, or null.
    static InputField* Focused();

    /// Adds typed text as the keyboard would: printable characters are added (digits, and a leading '-', only for
    /// `IntegerNumber`), '\b' removes the last character, '\n' or '\r' submits; other control characters are
    /// dropped.
    void Type(std::string_view typed);

    void OnPointerClick(const PointerEventData& eventData) override;

    /// The frame's part: the focused field takes the frame's typed text, and a press outside it takes its keyboard
    /// away. The event system runs it before the pointer events.
    static void ProcessFrame();

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    bool Accepts(char32_t c) const;
    void Refresh() const;

    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    SceneEvent _onEndEdit;
};

} // namespace Engine
