/*
 * Turns script text into events sorted by frame, and finds those of a given frame. Parse walks the
 * text line by line: it strips the comment, takes the frame and the command off the front, and
 * lets ReadEvent choose how LineReader reads what is left. The first bad line ends the parse with
 * a ScriptError that carries its place. Load reads a file and hands its text to Parse. EventsAt
 * uses a binary search, so it relies on the sort that Parse does last.
 */
#include "app/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/input/PrintableText.h"

namespace App {
namespace {

bool IsSpace(char c) {
    // The '\r' is here so that lines ending in CRLF parse like the rest; '\n' does not get this
    // far because Parse splits on it.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The line without its comment: a '#' at its start or after a space.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word stays: 'press Item#2 # note' keeps 'press Item#2 '.
        if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Splits off the first word; `rest` keeps what follows, spaces trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) {
        ++end;
    }
    const std::string_view word = rest.substr(0, end);
    // Trimming here lets callers test `rest.empty()` to learn whether words are left over.
    rest = Trim(rest.substr(end));
    return word;
}

// Reads the parts of one line and puts that line's place into each error. It keeps a view of the
// source name, not a copy, so the name must outlive it.
class LineReader {
public:
    LineReader(std::string_view source, int number) : source_(source), number_(number) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError(Origin() + ": " + problem, number_);
    }

    int Frame(std::string_view word) const {
        int frame = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), frame);
        // The whole word must be used up: '12a' stops at the 'a' and fails, '0' and '-3' fall
        // below 1, and a number too large for int comes back as an error.
        if (word.empty() || error != std::errc{} || end != word.data() + word.size() || frame < 1) {
            Fail("a line starts with its frame, a whole number from 1 up, not '" + PrintableText(word) + "'");
        }
        return frame;
    }

    Platform::Vec2 Point(std::string_view command, std::string_view rest) const {
        // Each call takes a word off `rest`, so X must be read before Y; anything then left, as in
        // '10 20 30', is refused below.
        const std::string_view x = NextWord(rest);
        const std::string_view y = NextWord(rest);
        const auto px = Coordinate(x);
        const auto py = Coordinate(y);
        if (!px || !py || !rest.empty()) {
            Fail(std::string(command) + " takes two pixel coordinates, X and Y, like '" +
                 std::string(command) + " 270 480'");
        }
        if (*px < 0.0f || *py < 0.0f) {
            Fail("pixel coordinates count from the window's top-left corner and cannot be negative");
        }
        return {*px, *py};
    }

    InputKey Key(std::string_view rest) const {
        std::string name(NextWord(rest));
        // tolower needs a value in unsigned char's range, and a plain char may be negative.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!rest.empty()) {
            Fail("key takes one key name");
        }
        if (name == "escape" || name == "back") {
            return InputKey::Back;
        }
        if (name == "return" || name == "enter") {
            return InputKey::Return;
        }
        if (name == "backspace") {
            return InputKey::Backspace;
        }
        Fail("unknown key '" + PrintableText(name) + "' (expected escape, back, return, enter or backspace)");
    }

    std::string Text(std::string_view command, std::string_view rest, std::string_view what) const {
        if (rest.empty()) {
            Fail(std::string(command) + " needs " + std::string(what));
        }
        // Spaces within the text are kept, so names and typed text may hold several words.
        return std::string(rest);
    }

    // The file and the line, for messages.
    std::string Origin() const { return PrintableText(source_) + ":" + std::to_string(number_); }

private:
    static std::optional<float> Coordinate(std::string_view word) {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars also accepts 'inf' and 'nan', which are not positions, hence the isfinite
        // test.
        if (word.empty() || error != std::errc{} || end != word.data() + word.size() ||
            !std::isfinite(value)) {
            return std::nullopt;
        }
        return value;
    }

    std::string_view source_;
    int number_;
};

InputEvent ReadEvent(const LineReader& reader, std::string_view command, std::string_view rest) {
    if (command == "tap") {
        return InputEvent::Tap(reader.Point(command, rest));
    }
    if (command == "down") {
        return InputEvent::PointerDown(reader.Point(command, rest));
    }
    if (command == "move") {
        return InputEvent::PointerMove(reader.Point(command, rest));
    }
    if (command == "up") {
        return InputEvent::PointerUp(reader.Point(command, rest));
    }
    if (command == "press" || command == "click") {
        return InputEvent::Click(reader.Text(command, rest, "the name of the object to press"));
    }
    if (command == "key") {
        return InputEvent::Key(reader.Key(rest));
    }
    if (command == "type") {
        return InputEvent::Type(reader.Text(command, rest, "the text to type"));
    }
    if (command.empty()) {
        reader.Fail("the frame needs a command after it");
    }
    reader.Fail("unknown command '" + PrintableText(command) +
                "' (expected tap, down, move, up, press, click, key or type)");
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // Without a final newline, find gives npos: `raw` took the whole remainder, and the loop
        // ends after this line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;

        std::string_view rest = Trim(WithoutComment(raw));
        if (rest.empty()) {
            continue;
        }
        const LineReader reader(sourceName, number);
        const int frame = reader.Frame(NextWord(rest));
        const std::string_view command = NextWord(rest);
        InputEvent event = ReadEvent(reader, command, rest);
        event.origin = reader.Origin();
        script.events_.push_back({frame, std::move(event)});
    }
    // Stable, so that events of one frame stay in script order: a 'down' must not end up after its
    // 'up'.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    const std::string shown = PrintableText(file.string());
    // A folder opens as a stream on some systems and reads as nothing.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw ScriptError("cannot read the script " + shown + ": it is a folder, not a file", 0);
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ScriptError("cannot read the script " + shown + ": " + std::strerror(errno), 0);
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // The file stream is tested, not `text`: an empty file sets failbit on `text` alone, and
    // parses to an empty script.
    if (stream.bad()) {
        throw ScriptError("cannot read the script " + shown + ": " + std::strerror(errno), 0);
    }
    return Parse(text.str(), file.string());
}

std::span<const ScriptEvent> InputScript::EventsAt(int frame) const {
    // For frames 1, 3, 3, 5, asking for 3 gives the middle two and asking for 4 gives an empty
    // span. The span points into events_, so it lasts no longer than the script.
    const auto [first, last] =
        std::equal_range(events_.begin(), events_.end(), ScriptEvent{frame, {}},
                         [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return {first, last};
}

}  // namespace App
