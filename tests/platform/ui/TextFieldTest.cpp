/*
 * Checks how a text field is focused, edited, submitted and left, and which characters it accepts.
 * The event system sends typed text and keys to the focused field, so a test clicks a field before
 * typing. SetUp() connects change, submit and end callbacks that write to one shared log, which
 * lets tests compare the order of different events as well as their texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::EditKey;
using Platform::UI::TextField;

class TextFieldTest : public Support::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
        field = &MakeWidget<TextField>("Nickname", canvas->gameObject(), {0, 0, 300, 50});
        connections.push_back(field->onValueChanged.Connect(
            [this](const std::string& text) { log.push_back("changed " + text); }));
        connections.push_back(
            field->onSubmit.Connect([this](const std::string& text) { log.push_back("submit " + text); }));
        connections.push_back(
            field->onEndEdit.Connect([this](const std::string& text) { log.push_back("end " + text); }));
    }

    Platform::UI::Canvas* canvas = nullptr;
    TextField* field = nullptr;
    std::vector<std::string> log;
    // Destroyed before `log`, being declared after it, so the callbacks go while their target is
    // still there.
    std::vector<Platform::Connection> connections;
};

TEST_F(TextFieldTest, TypingAfterAClickEditsAndReturnSubmits) {
    auto& label = MakeRect("label", field->gameObject(), {0, 0, 300, 50}).AddComponent<Platform::UI::Text>();
    field->SetTextComponent(&label);

    events.TypeText("ignored");  // nothing is being edited yet
    events.ClickByName(scene(), "Nickname");
    // Two characters in one call raise one change, "changed Bo", not one for each character.
    events.TypeText("Bo");
    events.TypeText("b");
    events.PressKey(EditKey::Backspace);
    events.PressKey(EditKey::Return);
    events.TypeText("after");  // the edit ended

    // Return raises the submit before the end of the edit, both with the final text. Neither
    // "ignored" nor "after" left a trace.
    EXPECT_EQ(log,
              (std::vector<std::string>{"changed Bo", "changed Bob", "changed Bo", "submit Bo", "end Bo"}));
    EXPECT_EQ(label.text(), "Bo");
    EXPECT_EQ(events.focusedField(), nullptr);
}

TEST_F(TextFieldTest, APressElsewhereOrEscapeEndsTheEditWithoutSubmitting) {
    // Lies at x 400 to 450, clear of the field's 0 to 300, so the tap at (420, 20) lands on the
    // button.
    MakeWidget<Platform::UI::Button>("elsewhere", canvas->gameObject(), {400, 0, 50, 50});
    events.Click(*field);
    events.TypeText("x");
    events.Tap(scene(), {420, 20});
    events.Click(*field);
    events.PressKey(EditKey::Escape);
    // One end for each edit: the first from the tap, the second from Escape. The second edit typed
    // nothing, so it ends with the "x" kept from the first.
    EXPECT_EQ(log, (std::vector<std::string>{"changed x", "end x", "end x"}));
}

TEST_F(TextFieldTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    auto& hint = MakeRect("hint", field->gameObject(), {0, 0, 300, 50}).AddComponent<Platform::UI::Text>();
    hint.SetText("Your name");
    field->SetPlaceholder(&hint);
    // Enabled as soon as it is set, without waiting for an edit or a frame.
    EXPECT_TRUE(hint.enabled());

    events.Click(*field);
    events.TypeText("A");
    EXPECT_FALSE(hint.enabled());
    events.PressKey(EditKey::Backspace);
    EXPECT_TRUE(hint.enabled());
    field->SetTextWithoutNotify("Bo");
    EXPECT_FALSE(hint.enabled()) << "a text set without notice hides it too";

    // A placeholder set over a field that holds text starts hidden.
    auto& other = MakeRect("other", field->gameObject(), {0, 0, 300, 50}).AddComponent<Platform::UI::Text>();
    field->SetPlaceholder(&other);
    EXPECT_FALSE(other.enabled());
}

TEST_F(TextFieldTest, SubmittingAnEmptyTextPassesTheEmptyText) {
    events.Click(*field);
    events.PressKey(EditKey::Return);
    // The trailing spaces come from the log's prefixes followed by an empty text. Nothing was
    // typed, so there is no change event.
    EXPECT_EQ(log, (std::vector<std::string>{"submit ", "end "}));
}

TEST_F(TextFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(3);
    events.Click(*field);
    // Each umlaut takes two bytes in UTF-8: the three that fit are six bytes, and a limit on bytes
    // would stop after the first. The X is dropped.
    events.TypeText("ÄöüX");
    EXPECT_EQ(field->text(), "Äöü");
    events.PressKey(EditKey::Backspace);
    // Backspace removes both bytes of the last character; removing one would leave broken UTF-8.
    EXPECT_EQ(field->text(), "Äö");

    field->SetText("abcdef");
    field->SetCharacterLimit(2);  // lowering the limit cuts the text
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextFieldTest, BrokenUtf8AndControlCharactersNeverReachTheText) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    // Literals are split before the "b" because a hex escape takes in all hex digits that follow,
    // and b is one of them. The bytes C0 AF spell a slash in two bytes instead of one, and ED A0
    // 80 encodes U+D800, half of a surrogate pair; UTF-8 allows neither. The emoji is valid and
    // passes unchanged.
    const Case cases[] = {
        {"a stray continuation byte",
         "a\x80"
         "b",
         "ab"},
        {"a cut-off sequence", "a\xC3", "a"},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         "ab"},
        {"a surrogate",
         "a\xED\xA0\x80"
         "b",
         "ab"},
        {"line breaks and tabs", "a\nb\tc\r", "abc"},
        {"a four-byte emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the field first: three cases expect "ab", and one could otherwise pass on the
        // text left by another.
        field->SetTextWithoutNotify("");
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(TextFieldTest, ANonInteractableFieldTakesNoEdit) {
    field->SetInteractable(false);
    // Clicked directly, not by position, so the refusal can't come from the pointer missing the
    // field.
    events.Click(*field);
    events.TypeText("x");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(events.focusedField(), nullptr);
}

TEST_F(TextFieldTest, FocusingAnotherFieldEndsTheFirstOne) {
    auto& other = MakeWidget<TextField>("Other", canvas->gameObject(), {0, 100, 300, 50});
    events.Click(*field);
    events.Click(other);
    events.TypeText("z");
    // Clicking the second field ends the edit of the first, whose text is empty. The callbacks
    // belong to the first field only, so the "z" isn't logged.
    EXPECT_EQ(log, (std::vector<std::string>{"end "}));
    EXPECT_EQ(other.text(), "z");
}

}  // namespace
