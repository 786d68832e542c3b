/*
 * Parses the command line into options, hands them with the game's factory to App::Run, and turns
 * the outcome into output and an exit code. Errors go to stderr through Fail, while help and the
 * frame-time report go to stdout. Bad arguments and script errors end with 2, the other failures
 * caught here with 1, and help or a run without failures with 0.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/ZindaraGame.h"
#include "app/host/CommandLine.h"
#include "app/host/Host.h"
#include "app/input/InputScript.h"
#include "app/sdl/Video.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "zindara: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    App::CommandLine line;
    try {
        line = App::ParseCommandLine(arguments);
    } catch (const App::CommandLineError& error) {
        return Fail(kBadUsage, error.what());
    }
    if (line.showHelp) {
        std::fputs(App::UsageText().c_str(), stdout);
        return 0;
    }
    try {
        const App::RunSummary summary = App::Run(line.options, App::MakeZindaraGame);
        if (line.options.reportFrameTimes) {
            std::fputs(summary.times.Report(1000.0 / 60.0).c_str(), stdout);
        }
        // A run that reached its end still exits with 1 when per-frame work failed, after any time
        // report is printed.
        if (summary.frameFailures > 0) {
            return Fail(kFailed, std::to_string(summary.frameFailures) +
                                     " error(s) in per-frame work were reported above; the run went on");
        }
        return 0;
    } catch (const App::Sdl::NoDisplayError& error) {
        return Fail(kFailed,
                    std::string(error.what()) +
                        "; to run without a window: zindara --headless [--frames N] [--screenshot FILE]");
    } catch (const App::ScriptError& error) {
        return Fail(kBadUsage, error.what());
    } catch (const std::exception& error) {
        // Handlers are tried in order, so this one stays last: placed first, it would take
        // NoDisplayError and lose the headless hint.
        return Fail(kFailed, error.what());
    }
}
