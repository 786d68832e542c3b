#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/input/InputEvent.h"

namespace App {

// A script that cannot be read: a missing file, or a bad line (the message
// names the file and the line).
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
    // The line at fault, counting from 1; 0 when the file itself could not be read.
    int line() const { return line_; }

private:
    int line_;
};

// An event of a script and the frame it is applied in.
struct ScriptEvent {
    // The engine frame (1 is the first) in whose input phase it is applied.
    int frame = 1;
    InputEvent event;

    friend bool operator==(const ScriptEvent&, const ScriptEvent&) = default;
};

// Input by frame, read from text with one event a line:
//
//   <frame> tap X Y          a press and a release at pixel (X, Y)
//   <frame> down X Y         a press; move X Y drags, up X Y releases
//   <frame> press NAME       a click on the object named NAME (also: click); an
//                            open share sheet's targets ("Copy link") come first
//   <frame> key KEY          escape or back, return or enter, backspace
//   <frame> type TEXT        text typed into the field being edited
//
// Pixels count from the window's top-left corner and may have decimals;
// frames count from 1. A '#' at the start of a line or after a space starts a
// comment; blank lines are skipped. Events keep their order within a frame;
// the lines need not be in frame order.
class InputScript {
public:
    InputScript() = default;

    // Throws ScriptError naming `sourceName` and the line for a bad line.
    static InputScript Parse(std::string_view text, std::string_view sourceName = "script");
    // Reads and parses a file; throws ScriptError when it cannot be read.
    static InputScript Load(const std::filesystem::path& file);

    // Every event, by frame.
    const std::vector<ScriptEvent>& events() const { return events_; }
    // The events of one frame, in script order.
    std::span<const ScriptEvent> EventsAt(int frame) const;
    // The last frame with an event; 0 for an empty script.
    int lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }
    bool empty() const { return events_.empty(); }

private:
    std::vector<ScriptEvent> events_;
};

}  // namespace App
