#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/host/HostOptions.h"

namespace App {

// A command line that cannot be run; the message says what is wrong with it.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    HostOptions options;
    // --help was given: print UsageText and do nothing else.
    bool showHelp = false;
};

// Reads the program's arguments (without the program's name). Options take
// their value as the next argument or after '=' (--frames 600, --frames=600).
// Throws CommandLineError for an unknown option, a missing or bad value, a
// stray argument, or options that do not go together.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// What --help prints.
std::string UsageText();

}  // namespace App
