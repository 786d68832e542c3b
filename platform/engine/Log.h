#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// The engine's log. One process-wide switch turns every message off; the sink
// (standard error by default) can be replaced, e.g. by tests that read it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // While disabled, messages are dropped before they reach the sink.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace Platform
