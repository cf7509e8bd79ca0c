#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        Image& box = testing::MakeImage(engine, "Field", canvas, {0, 0}, {400, 80}, {1, 1, 1, 1});
        GameObject& labelObject = testing::MakeFill(engine, "Label", box.GetGameObject());
        label = &labelObject.AddComponent<Text>();
        label->RaycastTarget = false;
        field = &box.GetGameObject().AddComponent<InputField>();
        field->TextComponent = label;
        field->Placeholder = "code";
        ui.Step();
    }
    void Type(const std::string& text) {
        Input::Of(engine).QueueText(text);
        ui.Step();
    }
    void Press(Key key) {
        Input::Of(engine).QueueKey(key, true);
        ui.Step();
        Input::Of(engine).QueueKey(key, false);
        ui.Step();
    }

    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    Text* label = nullptr;
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, TakesTypedAndPastedTextOnlyWhileFocused) {
    EXPECT_EQ(label->GetText(), "code");
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    ASSERT_TRUE(ui.Click("Canvas/Field"));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "|");
    Type("ab");
    Type("ç");
    EXPECT_EQ(field->GetText(), "abç");
    EXPECT_EQ(label->GetText(), "abç|");
    // Backspace takes a whole character, not a byte of it.
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "ab");
    Clipboard::Of(engine).Set("-12");
    Press(Key::Paste);
    EXPECT_EQ(field->GetText(), "ab-12");
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "ab-12");
    Type("more");
    EXPECT_EQ(field->GetText(), "ab-12");
}

TEST_F(InputFieldTest, TheLimitAndTheFilterHoldForTypingAndSetText) {
    field->CharacterLimit = 4;
    field->Accept = [](char32_t c) { return c >= '0' && c <= '9'; };
    field->Focus();
    Type("1a2\n3");
    EXPECT_EQ(field->GetText(), "123");
    Type("456");
    EXPECT_EQ(field->GetText(), "1234");
    field->SetText("98x7654");
    EXPECT_EQ(field->GetText(), "9876");
    // Without a filter, control characters still stay out.
    field->Accept = {};
    field->CharacterLimit = 0;
    field->SetText("a\tb\x7f" "c");
    EXPECT_EQ(field->GetText(), "abc");
}

// An East Asian input method commits full-width forms; a code field takes them as the
// ASCII they stand for, a text field as they are.
TEST_F(InputFieldTest, ACodeFieldTakesFullWidthFormsAsTheirAsciiOnes) {
    const struct {
        TextEntryKind Kind;
        std::string Typed, Expected;
    } cases[] = {
        {TextEntryKind::Code, "\uff21\uff22\uff0d\uff11\uff12\u3000\uff5a", "AB-12 z"},
        {TextEntryKind::Code, "\uff23x\u3042", "Cx"},
        {TextEntryKind::Text, "\uff21\u3000", "\uff21\u3000"},
    };
    for (const auto& c : cases) {
        field->Kind = c.Kind;
        field->Accept = c.Kind == TextEntryKind::Code ? [](char32_t p) { return p < 128 && p > 0x20 ? p != 0x7f : p == ' '; }
                                                      : std::function<bool(char32_t)>{};
        field->SetText("");
        field->Focus();
        Type(c.Typed);
        EXPECT_EQ(field->GetText(), c.Expected) << c.Typed;
    }
}

TEST_F(InputFieldTest, PressesElsewhereLetGoAndTheSystemTextEntryFollowsTheFocus) {
    TextEntry& entry = TextEntry::Of(engine);
    field->Kind = TextEntryKind::Code;
    ASSERT_TRUE(ui.Click("Canvas/Field"));
    ASSERT_TRUE(entry.IsActive());
    // 400×80 at the centre of the reference 1080×1960, on a 540×980 screen; Y down.
    EXPECT_EQ(entry.Area(), (TextEntryArea{170, 470, 200, 40}));
    EXPECT_EQ(entry.Kind(), TextEntryKind::Code);
    Type("ab");
    EXPECT_EQ(entry.Text(), "ab");
    ui.ClickAt(ui.CenterOf(field->GetGameObject()));
    EXPECT_TRUE(field->IsFocused());
    ui.ClickAt({20, 20});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(entry.IsActive());

    // A field focused by the press of another control (a button opening a dialog) keeps
    // the focus that press gave it.
    field->Focus();
    PointerInput press;
    press.Action = PointerAction::Down;
    press.Position = {20, 20};
    Input::Of(engine).QueuePointer(press);
    ui.Step();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(entry.IsActive());
    // Return and the field's disabling let go of the system's entry too.
    Press(Key::Return);
    EXPECT_FALSE(entry.IsActive());
    field->Focus();
    ui.Step();
    field->GetGameObject().SetActive(false);
    EXPECT_FALSE(entry.IsActive());
}

TEST_F(InputFieldTest, TheSystemTextEntrysEditsReplaceTheTextUnderTheLimitAndTheFilter) {
    TextEntry& entry = TextEntry::Of(engine);
    field->CharacterLimit = 4;
    field->Accept = [](char32_t c) { return c >= '0' && c <= '9'; };
    field->Focus();
    ui.Step();
    struct Case {
        const char* Edit;
        const char* Text;
    };
    // Typing, a refused letter, a paste over the limit, deleting all.
    for (const Case& c : {Case{"1", "1"}, Case{"12", "12"}, Case{"12x", "12"}, Case{"12345678", "1234"}, Case{"", ""}}) {
        entry.QueueEdit(c.Edit);
        ui.Step();
        EXPECT_EQ(field->GetText(), c.Text) << c.Edit;
        // The system is told the text as the field kept it.
        EXPECT_EQ(entry.Text(), c.Text) << c.Edit;
    }
    // An edit still on its way when the field lets go is not the next field's.
    entry.QueueEdit("99");
    field->Blur();
    field->Focus();
    ui.Step();
    EXPECT_EQ(field->GetText(), "");
}

}  // namespace
}  // namespace engine
