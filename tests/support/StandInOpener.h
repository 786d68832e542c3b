#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

namespace Testing {

// A stand-in for the desktop's opener (xdg-open, which SDL_OpenURL runs on
// Linux): a script of that name in a temporary folder put first on PATH while
// this lives. Each run appends its first argument, and a line break, to a file
// and exits with `exitCode`. Programs started with this process's environment
// (or with PathWithStandIn() as their PATH) find it first.
class StandInOpener {
public:
    explicit StandInOpener(int exitCode = 0) : path_("PATH", folder_.Path().string() + ":" + CurrentPath()) {
        folder_.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Received().string() + "'\nexit " +
                                      std::to_string(exitCode) + "\n");
        std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
    }

    // The file the stand-in writes to.
    std::filesystem::path Received() const { return folder_ / "received.txt"; }

    // What the stand-in has received so far, each argument followed by a line break.
    std::string Arguments() const {
        std::ifstream stream(Received(), std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // Waits (up to `limit`) until the stand-in has received something, for openers
    // that do not wait for it.
    std::string WaitForArguments(std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (Arguments().empty() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Arguments();
    }

    // The PATH that finds the stand-in first.
    std::string PathWithStandIn() const { return std::getenv("PATH"); }

private:
    static std::string CurrentPath() {
        const char* path = std::getenv("PATH");
        return path != nullptr ? path : "/usr/bin:/bin";
    }

    TempDirectory folder_;
    ScopedEnvironment path_;
};

}  // namespace Testing
