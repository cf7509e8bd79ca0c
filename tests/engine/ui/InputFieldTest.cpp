#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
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

}  // namespace
}  // namespace engine
