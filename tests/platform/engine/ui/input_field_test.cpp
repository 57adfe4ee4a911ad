// Text input fields: what typing does to the text, and how the keyboard is given and taken away.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/input/input_script.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_fixture.h"
#include "platform/reflect/type.h"

namespace EngineTests {
namespace {

using Engine::InputField;

// Checks text fields through two routes: the table test calls a field directly, while the focus
// test queues taps and typing through InputScript and steps frames so they are handled. Both build
// their fields with MakeField on a canvas that SetUp makes for each test. Finished edits from
// every such field collect in one shared list, in the order they end. The last test needs no scene
// and reads only the reflection data.
class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // Text is created before Placeholder, and the focus test relies on that order when it fetches
    // the placeholder as child 1.
    InputField* MakeField(const std::string& name, Engine::Rect r) {
        Engine::SceneObject* obj = MakeImage(name, canvas, r);
        auto* field = obj->AddComponent<InputField>();
        Engine::SceneObject* text = MakeRect("Text", obj, {0, 0, r.width, r.height});
        field->SetTextComponent(text->AddComponent<Engine::Text>());
        Engine::SceneObject* placeholder = MakeRect("Placeholder", obj, {0, 0, r.width, r.height});
        field->SetPlaceholder(placeholder->AddComponent<Engine::Text>());
        // The name is captured by value because the handler runs long after this call returns;
        // entries read like "Level:42".
        field->onEndEdit += [this, name](const std::string& text) { ended.push_back(name + ":" + text); };
        return field;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Runtime::Step(1.0f / 60.0f);
    }

    Engine::SceneObject* canvas = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingKeepsWhatTheFieldAccepts) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        int limit;
        std::string start, typed, text;
    };
    using T = InputField::ContentType;
    // A limit of 0 means unlimited. In the second row two backspaces empty "ab", then "c" is added
    // and removed again. In "-1a2-.3" only the first minus stands at the start, so the later one
    // goes along with the letter and the dot.
    const Case cases[] = {
        {"plain text", T::Standard, 0, "", "Level 7", "Level 7"},
        {"backspace removes the last character", T::Standard, 0, "ab", "\b\bc\b", ""},
        {"backspace on empty text", T::Standard, 0, "", "\b\bx", "x"},
        {"backspace removes a whole CJK character", T::Standard, 0, "关卡", "\b", "关"},
        {"control characters are dropped", T::Standard, 0, "", "a\tb\x1b", "ab"},
        {"the limit counts characters, not bytes", T::Standard, 2, "", "关卡七", "关卡"},
        {"numbers keep digits and a leading minus", T::IntegerNumber, 0, "", "-1a2-.3", "-123"},
        {"a minus after a digit is refused", T::IntegerNumber, 0, "5", "-", "5"},
        {"a broken byte reads as a replacement character", T::Standard, 0, "", "a\xff", "a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputField* field = MakeField("Field", {0, 0, 400, 100});
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.start);
        field->ActivateInputField();
        // Takes effect at once, with no frame stepped before the checks.
        field->Type(c.typed);
        EXPECT_EQ(field->GetText(), c.text);
        // The caret is only in the displayed text; GetText stays without it.
        EXPECT_EQ(field->GetTextComponent()->GetText(), c.text + "|") << "the caret follows the text";
    }
}

TEST_F(InputFieldTest, AClickGivesTheKeyboardEnterSubmitsAndAPressElsewhereTakesItAway) {
    InputField* level = MakeField("Level", {100, 100, 400, 100});
    InputField* coins = MakeField("Coins", {100, 300, 400, 100});
    auto* placeholder = coins->GetSceneObject()->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<Engine::Text>();
    std::vector<std::string> changes;
    level->onValueChanged += [&](const std::string& text) { changes.push_back(text); };

    // Typing with no field focused goes nowhere.
    Engine::InputScript::Type("9");
    // Uses up the "9" while nothing is focused; if it were held back, the later check for "42"
    // would fail.
    Frames(2);
    EXPECT_EQ(level->GetText(), "");

    // The tap is queued ahead of the typing, so the field at x 100 to 500, y 100 to 200 has focus
    // when the characters arrive.
    Engine::InputScript::Tap({300, 150});
    Engine::InputScript::Type("42\n7");
    Frames(4);
    EXPECT_EQ(level->GetText(), "42") << "what follows Enter is not for the field";
    // Both digits arrive as one change, and neither Enter nor the "7" adds another.
    EXPECT_EQ(changes, std::vector<std::string>{"42"});
    EXPECT_EQ(ended, std::vector<std::string>{"Level:42"});
    EXPECT_FALSE(level->IsFocused());
    EXPECT_EQ(level->GetTextComponent()->GetText(), "42");

    // Only one field has the keyboard; a press outside both ends the edit.
    Engine::InputScript::Tap({300, 150});
    Engine::InputScript::Tap({300, 350});
    Frames(5);
    EXPECT_EQ(InputField::Focused(), coins);
    EXPECT_FALSE(placeholder->GetEnabled()) << "no placeholder while the field has the keyboard";
    // Right of both fields, which end at x 500.
    Engine::InputScript::Tap({900, 1500});
    Frames(3);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // The second "Level:42" shows that losing focus ends an edit even when nothing was typed.
    EXPECT_EQ(ended, (std::vector<std::string>{"Level:42", "Level:42", "Coins:"}));
    EXPECT_TRUE(placeholder->GetEnabled());

    // A field that is not interactable, or is disabled, does not keep or take the keyboard.
    level->ActivateInputField();
    // Disabling drops the focus immediately, before any frame.
    level->SetEnabled(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    coins->SetInteractable(false);
    Engine::InputScript::Tap({300, 350});
    Frames(3);
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST(InputFieldRegistration, ItIsAClickableWidgetWithItsSerializedFields) {
    const Reflect::Type* type = Reflect::Type::FindByName("Engine::InputField");
    // Stops here on null, since the checks below dereference the type.
    ASSERT_NE(nullptr, type);
    for (const char* f : {"_textComponent", "_placeholder", "_text", "_characterLimit", "_contentType", "_onEndEdit"})
        EXPECT_NE(nullptr, type->FindField(f)) << f;
    EXPECT_TRUE(Reflect::Type::FindByName("Engine::IPointerClickHandler")->IsAssignableFrom(*type));
}

} // namespace
} // namespace EngineTests
