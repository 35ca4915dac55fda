/*
 * Drives a text field the way a player would, by taps, typed strings and key presses, and checks
 * its text, its focus and the events it raises. SetUp builds one field at 100..500 x 100..180 on
 * screen, so a tap at (300, 140) lands in its middle and gives it the focus that typing needs. Two
 * listeners append to changes and ended, which lets a test count events as well as read what they
 * carried. The last test leaves the field aside and checks the decoding of the last UTF-8
 * character directly.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

class InputFieldTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Image* box = Panel("InputField", nullptr, 100, 100, 400, 80);
        field = box->GetGameObject().AddComponent<InputField>();
        auto* label =
            Element("Text", &box->GetTransform(), 0, 0, 400, 80)->GetGameObject().AddComponent<Text>();
        // Children are hit before their parents, so the label must let presses through to the box
        // that carries the field.
        label->SetRaycastTarget(false);
        placeholder = Element("Placeholder", &box->GetTransform(), 0, 0, 400, 80);
        field->SetTextComponent(label);
        field->SetPlaceholder(&placeholder->GetGameObject());
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        text = label;
    }

    static void Type(const std::string& typed) { Send({InputEvent::TextInput(typed)}); }
    static void Press(Key key) { Send({InputEvent::KeyPress(key)}); }

    InputField* field = nullptr;
    Text* text = nullptr;
    RectTransform* placeholder = nullptr;
    std::vector<std::string> changes, ended;
};

} // namespace

TEST_F(InputFieldTest, TypedTextArrivesOnlyWhileFocused) {
    Type("ignored");
    EXPECT_EQ("", field->GetText());
    Tap({300, 140});
    EXPECT_TRUE(field->IsFocused());
    Type("Hi, ");
    Type("Привет");
    EXPECT_EQ("Hi, Привет", field->GetText());
    EXPECT_EQ("Hi, Привет", text->GetText());
    EXPECT_FALSE(placeholder->GetGameObject().ActiveSelf());
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ("Hi, ", changes[0]);
}

TEST_F(InputFieldTest, BackspaceRemovesOneWholeCharacter) {
    Tap({300, 140});
    Type("Да😀");
    // The emoji takes four bytes in UTF-8 and each Cyrillic letter two; cutting a single byte
    // would leave a broken string.
    Press(Key::Backspace);
    EXPECT_EQ("Да", field->GetText());
    Press(Key::Backspace);
    EXPECT_EQ("Д", field->GetText());
    Press(Key::Backspace);
    Press(Key::Backspace); // on empty text: nothing, no change event
    EXPECT_EQ("", field->GetText());
    EXPECT_TRUE(placeholder->GetGameObject().ActiveSelf());
    // One change for the typed string and three for the presses that removed something.
    EXPECT_EQ(4u, changes.size());
}

TEST_F(InputFieldTest, LimitCountsCharactersAndTypingDropsControlBytes) {
    field->SetCharacterLimit(5);
    Tap({300, 140});
    // Newline, tab and \x01 are dropped without counting, then Ё, Ж, a, b, c fill the limit of 5
    // and d, e, f are cut. The literal is split because c, d, e and f are hex digits and would be
    // read as part of the \x01 escape.
    Type("ЁЖ\n\tab\x01"
         "cdef");
    EXPECT_EQ("ЁЖabc", field->GetText());
    EXPECT_EQ(5u, Utf8::Length(field->GetText()));
    Type("x"); // full
    EXPECT_EQ("ЁЖabc", field->GetText());
    EXPECT_EQ(1u, changes.size());
    EXPECT_EQ("ab", Utf8::CleanTyped("a\xff\xc0"
                                     "b")); // malformed bytes are dropped, not kept
}

TEST_F(InputFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
    int selected = 0;
    field->onSelect.AddListener([&selected] { ++selected; });
    Tap({300, 140});
    EXPECT_EQ(1, selected);
    Type("one");
    Press(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    ASSERT_EQ(1u, ended.size());
    EXPECT_EQ("one", ended[0]);
    Type("lost");
    EXPECT_EQ("one", field->GetText());

    Tap({300, 140});
    Tap({300, 140}); // a press on the focused field keeps its focus
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(1u, ended.size());
    EXPECT_EQ(2, selected) << "selected once per focus, not per press";
    Tap({600, 900}); // empty space
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(2u, ended.size());
    // Hiding a focused field ends its edit too.
    Tap({300, 140});
    field->GetGameObject().SetActive(false);
    EXPECT_EQ(nullptr, EventSystem::FocusedField());
    EXPECT_EQ(3u, ended.size());
}

TEST(Utf8Test, LastCodePointDecodesWholeCharactersAndRefusesBrokenEnds) {
    EXPECT_EQ(U'a', Utf8::LastCodePoint("xa"));
    EXPECT_EQ(U'Ж', Utf8::LastCodePoint("abЖ"));
    EXPECT_EQ(U'€', Utf8::LastCodePoint("€"));
    EXPECT_EQ(U'😀', Utf8::LastCodePoint("a😀"));
    EXPECT_EQ(std::nullopt, Utf8::LastCodePoint(""));
    // Ж is the byte pair 0xD0 0x96; this line and the next each keep one half of it.
    EXPECT_EQ(std::nullopt, Utf8::LastCodePoint("a\xD0"));    // cut after the lead byte
    EXPECT_EQ(std::nullopt, Utf8::LastCodePoint("a\x96"));    // a stray continuation byte
    EXPECT_EQ(std::nullopt, Utf8::LastCodePoint("\xC0\x80")); // overlong
}
