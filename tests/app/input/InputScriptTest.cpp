/*
 * Checks how script text becomes input events, each with a frame number and an origin of the form
 * name:line. Parse() works on text and Load() on a file; both either return a whole script ordered
 * by frame or throw a ScriptError carrying the line at fault. Error messages and file names show
 * unprintable bytes escaped, and the last test checks that escaping directly through
 * PrintableText().
 */
#include "app/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "app/input/PrintableText.h"
#include "support/TempDirectory.h"

namespace {

using App::InputEvent;
using App::InputKey;
using App::InputScript;
using App::ScriptError;
using App::ScriptEvent;

// The expected event is written without an origin; the test fills it in, as it is the same for
// every one-line script.
struct GoodLine {
    std::string line;
    ScriptEvent expected;
};

// GoogleTest finds this overload by the argument's type and shows the script line when a case
// fails, in place of the struct's raw bytes.
void PrintTo(const GoodLine& line, std::ostream* out) {
    *out << line.line;
}

class ScriptLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptLines, ReadAsOneEventAtTheirFrame) {
    const InputScript script = InputScript::Parse(GetParam().line, "run.txt");
    ASSERT_EQ(script.events().size(), 1u);
    // A copy, because the parameter is const and the origin has still to be set.
    ScriptEvent expected = GetParam().expected;
    expected.event.origin = "run.txt:1";
    EXPECT_EQ(script.events()[0], expected);
}

// The rows also fix finer rules: runs of spaces and tabs separate words, press and click mean the
// same, names may hold spaces, and key names ignore case. A # inside a word is kept, as in
// Player#1, while one after a space starts a comment and the space before it is dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptLines,
    ::testing::Values(GoodLine{"1 tap 270 480", {1, InputEvent::Tap({270, 480})}},
                      GoodLine{"  12\ttap 10.5   3  ", {12, InputEvent::Tap({10.5f, 3})}},
                      GoodLine{"3 down 1 2", {3, InputEvent::PointerDown({1, 2})}},
                      GoodLine{"3 move 5 2", {3, InputEvent::PointerMove({5, 2})}},
                      GoodLine{"3 up 9 2", {3, InputEvent::PointerUp({9, 2})}},
                      GoodLine{"4 press StoreButton", {4, InputEvent::Click("StoreButton")}},
                      GoodLine{"4 click Close Button", {4, InputEvent::Click("Close Button")}},
                      GoodLine{"5 key escape", {5, InputEvent::Key(InputKey::Back)}},
                      GoodLine{"5 key Back", {5, InputEvent::Key(InputKey::Back)}},
                      GoodLine{"5 key ENTER", {5, InputEvent::Key(InputKey::Return)}},
                      GoodLine{"5 key backspace", {5, InputEvent::Key(InputKey::Backspace)}},
                      GoodLine{"6 type Player#1 wins", {6, InputEvent::Type("Player#1 wins")}},
                      GoodLine{"6 type hi # a comment", {6, InputEvent::Type("hi")}}));

TEST(InputScript, SkipsCommentsAndBlankLinesAndOrdersEventsByFrameKeepingTheirOrderWithin) {
    const InputScript script = InputScript::Parse(
        "# a scripted run\n"
        "\n"
        "5 press B\n"
        "2 tap 1 1\n"
        "5 press A   # after B, as written\n"
        "   \n"
        "2 key escape\n",
        "run.txt");
    // Seven lines give four events: the comment and the two blank lines add none.
    ASSERT_EQ(script.events().size(), 4u);
    // The highest frame, not that of the last line, which is 2.
    EXPECT_EQ(script.lastFrame(), 5);

    const auto second = script.EventsAt(2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].event.kind, InputEvent::Kind::Tap);
    EXPECT_EQ(second[0].event.origin, "run.txt:4");
    EXPECT_EQ(second[1].event.kind, InputEvent::Kind::Key);

    const auto fifth = script.EventsAt(5);
    ASSERT_EQ(fifth.size(), 2u);
    // B was written before A, so sorting by frame must be stable.
    EXPECT_EQ(fifth[0].event.text, "B");
    EXPECT_EQ(fifth[1].event.text, "A");

    // Frame 3 lies between used frames and 6 is past the last; both give an empty result, not an
    // error.
    EXPECT_TRUE(script.EventsAt(3).empty());
    EXPECT_TRUE(script.EventsAt(6).empty());
}

TEST(InputScript, AnEmptyScriptHasNoEventsAndNoLastFrame) {
    const InputScript script = InputScript::Parse("# nothing\n\n");
    EXPECT_TRUE(script.empty());
    // Frames in a script start at 1, so 0 cannot be mistaken for a real last frame.
    EXPECT_EQ(script.lastFrame(), 0);
}

// The carriage return must go before a line is read, or the name would be "Play\r" and the key
// name would not be known.
TEST(InputScript, ReadsWindowsLineEnds) {
    const InputScript script = InputScript::Parse("1 press Play\r\n2 key escape\r\n");
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].event.text, "Play");
}

// The line is the one at fault, counted from 1, and says is a piece of the message rather than all
// of it.
struct BadScript {
    std::string text;
    int line;
    std::string says;
};

void PrintTo(const BadScript& script, std::ostream* out) {
    *out << "line " << script.line << ": " << script.says;
}

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheFileAndTheLineAtFault) {
    try {
        InputScript::Parse(GetParam().text, "run.txt");
        // Reached only when Parse() returns without throwing.
        FAIL() << "accepted a bad script";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file and line.
        EXPECT_EQ(message.rfind("run.txt:" + std::to_string(GetParam().line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptErrors,
                         ::testing::Values(BadScript{"tap 1 2", 1, "starts with its frame"},
                                           BadScript{"1 tap 1 2\n0 tap 1 2", 2, "from 1 up, not '0'"},
                                           BadScript{"# ok\n-3 tap 1 2", 2, "not '-3'"},
                                           BadScript{"1 tap 1 2\n\n\n2", 4, "needs a command"},
                                           BadScript{"2 jump", 1, "unknown command 'jump'"},
                                           BadScript{"2 tap 10", 1, "two pixel coordinates"},
                                           BadScript{"2 tap 10 x", 1, "two pixel coordinates"},
                                           BadScript{"2 tap 10 20 30", 1, "two pixel coordinates"},
                                           BadScript{"2 tap nan 20", 1, "two pixel coordinates"},
                                           BadScript{"2 down -1 20", 1, "cannot be negative"},
                                           BadScript{"2 press", 1, "needs the name"},
                                           BadScript{"2 type", 1, "needs the text"},
                                           BadScript{"2 key", 1, "unknown key ''"},
                                           BadScript{"2 key space", 1, "unknown key 'space'"},
                                           BadScript{"2 key escape now", 1, "one key name"}));

TEST(InputScript, LoadsAFileAndNamesItInErrors) {
    Testing::TempDirectory folder;
    folder.Write("good.txt", "3 press Play\n");
    folder.Write("bad.txt", "3 press Play\n4 fly\n");

    const InputScript script = InputScript::Load(folder / "good.txt");
    ASSERT_EQ(script.events().size(), 1u);
    // The origin holds the path as it was given to Load(), not just the file's name.
    EXPECT_EQ(script.events()[0].event.origin, (folder / "good.txt").string() + ":1");

    try {
        InputScript::Load(folder / "bad.txt");
        FAIL() << "accepted a bad script";
    } catch (const ScriptError& error) {
        // The good first line does not save the script: one bad line fails the whole load.
        EXPECT_EQ(error.line(), 2);
        EXPECT_NE(std::string(error.what()).find((folder / "bad.txt").string() + ":2:"), std::string::npos);
    }
}

TEST(InputScript, AMissingFileOrAFolderIsAnErrorOfNoLine) {
    Testing::TempDirectory folder;
    std::filesystem::create_directory(folder / "scripts");
    for (const char* name : {"missing.txt", "scripts"}) {
        SCOPED_TRACE(name);
        try {
            InputScript::Load(folder / name);
            FAIL() << "read " << name << " as a script";
        } catch (const ScriptError& error) {
            // Lines count from 1, so 0 says that the fault is in the file itself.
            EXPECT_EQ(error.line(), 0);
            EXPECT_NE(std::string(error.what()).find((folder / name).string()), std::string::npos);
        }
    }
}

// In the last row the literal is split after \xff because a hex escape takes in every hex digit
// that follows, and the c and e of "ce" are hex digits too.
TEST(InputScript, ErrorsShowTheScriptsUnprintableBytesEscaped) {
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"2 j\x1b[2Jump", "unknown command 'j\\x1b[2Jump'"},
        {"\x07\x7f tap 1 1", "not '\\x07\\x7f'"},
        {"2 key sp\xff"
         "ce",
         "unknown key 'sp\\xffce'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        try {
            // The file name has a control byte as well, and it must come out escaped at the start
            // of the message.
            InputScript::Parse(c.text, "run\x01.txt");
            FAIL() << "accepted a bad script";
        } catch (const ScriptError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("run\\x01.txt:1: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

// Well-formed printable UTF-8 stays as it is; otherwise each byte becomes its own \x and two hex
// digits, tabs and line ends included. The string with a zero byte is given its length, 7, since a
// plain literal would be cut at the zero, leaving "nul".
TEST(PrintableText, KeepsWhatPrintsAndEscapesEveryOtherByte) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Player 1 \u00e9t\u00e9 \u20ac", "Player 1 \u00e9t\u00e9 \u20ac"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[31m", "\\x1b[31m"},
        // A lone continuation byte, a cut sequence, an overlong slash, a surrogate.
        {"\x80", "\\x80"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        // A C1 control, well formed but not printable.
        {"\xc2\x85", "\\xc2\\x85"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(App::PrintableText(c.text), c.shown);
    }
}

}  // namespace
