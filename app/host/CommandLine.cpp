/*
 * Turns the argument list into a CommandLine by walking it once and looking each option up in a
 * table whose entries tell whether they take a value and how to store it. The parser splits names
 * from values and checks that a value is present, while the entries' own functions check numbers
 * and sizes. A refused argument is thrown as a CommandLineError that names it, so the caller gets
 * no half-filled result.
 */
#include "app/host/CommandLine.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

namespace App {
namespace {

constexpr int kLargestWindowSide = 16384;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Accepts text only if from_chars reads it to the end: '12x' stops at the x, an empty text has no
// digits and a number too large for int sets the error, so all three give nothing. A leading minus
// is read, and the callers' lower bound of 1 turns it away; a leading plus or space is not read.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int PositiveCount(std::string_view option, std::string_view value) {
    const auto number = WholeNumber(value);
    if (!number || *number < 1) {
        throw CommandLineError(std::string(option) + " needs a whole number from 1 up, not " + Quoted(value));
    }
    return *number;
}

// Cuts at the first 'x': in 540x960 it is at index 3, giving 540 and 960, while 540x960x2 fails
// because '960x2' is not a whole number.
void ReadSize(std::string_view value, HostOptions& options) {
    const std::size_t cross = value.find('x');
    const auto width = cross == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(cross + 1));
    auto fits = [](const std::optional<int>& side) {
        return side && *side >= 1 && *side <= kLargestWindowSide;
    };
    if (!fits(width) || !fits(height)) {
        throw CommandLineError("--size needs WIDTHxHEIGHT in pixels (each 1 to " +
                               std::to_string(kLargestWindowSide) + "), like 540x960, not " + Quoted(value));
    }
    // Reached only with both sides in range, so a refused size leaves the options as they were.
    options.width = *width;
    options.height = *height;
}

struct Option {
    std::string_view name;
    bool takesValue;
    // Gets an empty value when takesValue is false.
    std::function<void(std::string_view value, CommandLine& line)> apply;
};

// Built on the first call and unchanged afterwards, so the pointers that FindOption gives out into
// it stay valid while options are parsed.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--help", false, [](std::string_view, CommandLine& line) { line.showHelp = true; }},
        {"-h", false, [](std::string_view, CommandLine& line) { line.showHelp = true; }},
        {"--headless", false, [](std::string_view, CommandLine& line) { line.options.headless = true; }},
        {"--frames", true,
         [](std::string_view value, CommandLine& line) {
             line.options.frames = PositiveCount("--frames", value);
         }},
        {"--script", true,
         [](std::string_view value, CommandLine& line) { line.options.scriptFile = value; }},
        {"--screenshot", true,
         [](std::string_view value, CommandLine& line) { line.options.screenshotFile = value; }},
        {"--data-dir", true,
         [](std::string_view value, CommandLine& line) { line.options.dataDirectory = value; }},
        {"--assets-dir", true,
         [](std::string_view value, CommandLine& line) { line.options.assetsDirectory = value; }},
        {"--size", true, [](std::string_view value, CommandLine& line) { ReadSize(value, line.options); }},
        {"--frame-report", false,
         [](std::string_view, CommandLine& line) { line.options.reportFrameTimes = true; }},
    };
    return options;
}

const Option* FindOption(std::string_view name) {
    for (const Option& option : Options()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone '-' gets past this check and is refused below as an unknown option.
        if (!argument.starts_with("-")) {
            throw CommandLineError("unexpected argument " + Quoted(argument) + " (try --help)");
        }
        // Only the first '=' splits, so a value may itself contain one. Without any, equals is
        // npos and substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const Option* option = FindOption(name);
        if (option == nullptr) {
            throw CommandLineError("unknown option " + Quoted(name) + " (try --help)");
        }
        std::string_view value;
        if (option->takesValue) {
            if (equals != std::string_view::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like, so '--script --headless'
                // makes --headless the script's file name; moving i on keeps the loop from reading
                // it again as an option.
                value = arguments[++i];
            } else {
                throw CommandLineError(std::string(name) + " needs a value (try --help)");
            }
            if (value.empty()) {
                throw CommandLineError(std::string(name) + " needs a value that is not empty");
            }
        } else if (equals != std::string_view::npos) {
            throw CommandLineError(std::string(name) + " takes no value");
        }
        // Options apply in the order given, so a repeated one overwrites its earlier value. --help
        // only sets its flag and parsing goes on, so a bad argument after it still throws.
        option->apply(value, line);
    }
    return line;
}

std::string UsageText() {
    // Written apart from the Options table, so a new option has to be added in both. The text
    // starts right after the opening parenthesis because a line break there would be printed.
    return R"(Usage: zindara [options]

Plays Zindara in a window, or without one for servers and tests.

Options:
  --headless           run without a window or sound: frames of 1/60 s each,
                       as fast as they go when --frames is given, else in
                       real time; without --script, full-screen adverts
                       close by themselves; no links are opened and the
                       share sheet cannot reach the clipboard
  --frames N           end by itself after N frames
  --script FILE        apply input by frame; one event a line:
                         <frame> tap X Y        press and release at a pixel
                         <frame> down|move|up X Y  press, drag, release
                         <frame> press NAME     click the object named NAME, or
                                                an open share sheet's target
                                                (Copy link, E-mail, Cancel)
                         <frame> key KEY        escape (back), return, backspace
                         <frame> type TEXT      type into the text field being edited
                       pixels count from the window's top-left corner; frames
                       from 1; '#' at a line's start or after a space starts
                       a comment
  --screenshot FILE    save the last frame as a PNG (headless runs draw it
                       offscreen, so no display is needed)
  --data-dir DIR       keep saves in DIR instead of the user's data directory
  --assets-dir DIR     load sprites and other assets from DIR
  --size WxH           open the window at W by H pixels (default 540x960);
                       the game's portrait layout is scaled to fit and
                       centred, with bars where the window is wider or taller
  --frame-report       print frame-time statistics at the end (the work of
                       each frame, and the whole frame with its wait)
  -h, --help           print this and exit

The program ends through its normal teardown (saving what it must) when the
window closes, on Ctrl-C or SIGTERM, or after --frames.
)";
}

}  // namespace App
