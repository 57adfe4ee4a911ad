// Text input fields.
#include "platform/engine/ui/input_field.h"

#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/event_system.h"

namespace Engine {

// Edits a line of UTF-8 text from the frame's typed input, with at most one field focused at a
// time. ProcessFrame() passes the input to the focused field's Type() and then drops the focus if
// the pointer went down outside it. Changes to the text or the focus go through Refresh(), which
// rewrites the text component and toggles the placeholder, so `_text` itself never holds the
// caret. Ending an edit, by submit, outside press, another field or disabling, goes through
// DeactivateInputField().
const Reflect::Registrar InputField::_registration = Reflect::Class<InputField>("Engine::InputField")
                                                         .Base<Selectable>()
                                                         .Base<IPointerClickHandler>()
                                                         .Field("_textComponent", &InputField::_textComponent)
                                                         .Field("_placeholder", &InputField::_placeholder)
                                                         .Field("_text", &InputField::_text)
                                                         .Field("_characterLimit", &InputField::_characterLimit)
                                                         .Field("_contentType", &InputField::_contentType)
                                                         .Field("_onEndEdit", &InputField::_onEndEdit);

namespace {

const Reflect::Registrar contentTypeRegistration =
    Reflect::Class<InputField::ContentType>("Engine::InputField::ContentType")
        .Value("Standard", InputField::ContentType::Standard)
        .Value("IntegerNumber", InputField::ContentType::IntegerNumber);

constexpr const char* Caret = "|";

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a code point, so a two-byte letter counts once against the character
// limit.
int CodePoints(const std::string& text) {
    int count = 0;
    for (char c : text)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

/// The code point starting at `i` and its length in bytes; a broken sequence reads as one byte of U+FFFD.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80)
        return {lead, 1};
    // A continuation byte with no lead before it gets length 0 and is reported as broken.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > s.size())
        return {U'\uFFFD', 1};
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t c = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        // Only one byte is consumed, so decoding resumes at the byte that broke the sequence.
        if (!IsContinuationByte(s[i + k]))
            return {U'\uFFFD', 1};
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    return {c, length};
}

} // namespace

// Takes the text as it is: neither the content type nor the character limit is applied, and
// onValueChanged is not raised.
void InputField::SetText(std::string text) {
    _text = std::move(text);
    Refresh();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent.Reset(text);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder.Reset(placeholder);
    Refresh();
}

InputField* InputField::Focused() {
    return FocusedField().Get();
}

bool InputField::IsFocused() const {
    return FocusedField().Get() == this;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || IsFocused())
        return;
    // The other field's end-edit callbacks run here, before this field takes the focus.
    if (InputField* other = Focused())
        other->DeactivateInputField();
    FocusedField().Reset(this);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!IsFocused())
        return;
    // Focus is given up before the callbacks, so one that deactivates this field again returns at
    // once and the end of the edit is not reported twice.
    FocusedField().Reset(nullptr);
    Refresh();
    _onEndEdit.Invoke();
    onEndEdit.Invoke(_text);
}

bool InputField::Accepts(char32_t c) const {
    if (c < 0x20 || c == 0x7F)
        return false;
    // A minus sign is accepted only as the very first character, while the text is still empty.
    if (_contentType == ContentType::IntegerNumber)
        return (c >= U'0' && c <= U'9') || (c == U'-' && _text.empty());
    return true;
}

void InputField::Type(std::string_view typed) {
    bool changed = false;
    for (std::size_t i = 0; i < typed.size();) {
        const auto [c, length] = Decode(typed, i);
        const std::string_view bytes = typed.substr(i, length);
        i += length;
        if (c == U'\b') {
            // Removes one whole code point: first its continuation bytes, then the byte that
            // started it. Dropping a single byte would leave broken UTF-8.
            while (!_text.empty() && IsContinuationByte(_text.back()))
                _text.pop_back();
            if (!_text.empty()) {
                _text.pop_back();
                changed = true;
            }
        } else if (c == U'\n' || c == U'\r') {
            // Listeners hear of the new value before the edit ends; clearing the flag then
            // prevents a second notice after the loop.
            if (changed)
                onValueChanged.Invoke(_text);
            changed = false;
            DeactivateInputField();
            // What follows the submit is not for this field any more.
            break;
        } else if (Accepts(c) && (_characterLimit <= 0 || CodePoints(_text) < _characterLimit)) {
            // A broken byte is stored as the three-byte replacement character, which keeps `_text`
            // valid; a properly typed U+FFFD is three bytes long already and is copied as it came.
            _text.append(c == U'\uFFFD' && bytes.size() == 1 ? "\xEF\xBF\xBD" : std::string(bytes));
            changed = true;
        }
    }
    // Shown before the notice goes out, so a listener finds the display up to date.
    Refresh();
    if (changed)
        onValueChanged.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::ProcessFrame() {
    InputField* field = Focused();
    if (!field)
        return;
    if (const std::string& typed = Input::InputString(); !typed.empty())
        field->Type(typed);
    // Focus is checked again because a line break in the typed text may just have ended the edit.
    if (field->IsFocused() && Input::GetPointerDown()) {
        const SceneObject* hit = EventSystem::Raycast(Input::PointerPosition());
        const Transform* own = field->GetSceneObject()->GetTransform();
        // A press on the field's own object or on a child, such as its text, keeps the focus.
        if (!hit || !(hit->GetTransform() == own || hit->GetTransform()->IsChildOf(own)))
            field->DeactivateInputField();
    }
}

void InputField::EngineEnable() {
    Selectable::EngineEnable();
    Refresh();
}

void InputField::EngineDisable() {
    // Disabling a focused field ends its edit first, so the end-edit callbacks still run with the
    // text typed so far.
    DeactivateInputField();
    Selectable::EngineDisable();
}

void InputField::Refresh() const {
    const bool focused = IsFocused();
    if (Text* text = _textComponent.Get())
        text->SetText(focused ? _text + Caret : _text);
    // The placeholder is hidden as soon as the field is focused, even before anything is typed.
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_text.empty() && !focused);
}

} // namespace Engine
