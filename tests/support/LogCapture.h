#pragma once

#include "platform/engine/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

// Collects every log message while it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture()
        : wasEnabled_(Platform::Log::IsEnabled()),
          previous_(Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view message) {
              messages_.emplace_back(level, message);
          })) {
        Platform::Log::SetEnabled(true);
    }
    ~LogCapture() {
        Platform::Log::SetSink(std::move(previous_));
        Platform::Log::SetEnabled(wasEnabled_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<Platform::LogLevel, std::string>>& Messages() const { return messages_; }

private:
    bool wasEnabled_;
    Platform::Log::Sink previous_;
    std::vector<std::pair<Platform::LogLevel, std::string>> messages_;
};

}  // namespace Testing
