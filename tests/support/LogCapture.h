#pragma once

#include "platform/engine/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

// Collects every log message while it lives, then restores the previous sink.
// Messages may arrive from any thread (a store's background writer logs).
class LogCapture {
public:
    using Message = std::pair<Platform::LogLevel, std::string>;

    LogCapture()
        : wasEnabled_(Platform::Log::IsEnabled()),
          previous_(Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view message) {
              std::lock_guard lock(mutex_);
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

    // The messages so far, in arrival order.
    std::vector<Message> Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }

    // The texts of the messages at level or above.
    std::vector<std::string> AtLeast(Platform::LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& [messageLevel, text] : Messages()) {
            if (messageLevel >= level) {
                found.push_back(text);
            }
        }
        return found;
    }

    // Whether any message contains fragment.
    bool AnyContains(std::string_view fragment) const {
        const auto messages = Messages();
        return std::any_of(messages.begin(), messages.end(), [&](const Message& message) {
            return message.second.find(fragment) != std::string::npos;
        });
    }

private:
    mutable std::mutex mutex_;
    bool wasEnabled_;
    Platform::Log::Sink previous_;
    std::vector<Message> messages_;
};

}  // namespace Testing
