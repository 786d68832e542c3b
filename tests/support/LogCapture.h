#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace Support {

// Collects what the engine's log receives while it lives, then puts the
// previous sink back.
class LogCapture {
public:
    struct Line {
        Platform::LogLevel level;
        std::string text;
    };

    LogCapture() {
        wasEnabled_ = Platform::Log::IsEnabled();
        Platform::Log::SetEnabled(true);
        previous_ = Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        Platform::Log::SetSink(std::move(previous_));
        Platform::Log::SetEnabled(wasEnabled_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    // Lines at level or above.
    std::vector<std::string> AtLeast(Platform::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& line : Lines()) {
            if (line.level >= level) {
                found.push_back(line.text);
            }
        }
        return found;
    }

    bool AnyContains(std::string_view fragment) const {
        const auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Platform::Log::Sink previous_;
    bool wasEnabled_ = true;
};

}  // namespace Support
