#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// The engine's log. One process-wide switch turns the ordinary messages (info
// and warnings) off; errors, and the line that says an error is over, always
// reach the sink, so a player or a server sees them whatever the game's own
// switch says. The sink (standard error by default) can be replaced, e.g. by
// tests that read it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Ordinary messages: dropped while the log is switched off.
    static void Info(std::string_view message);
    static void Warning(std::string_view message);

    // Always reaches the sink, whatever the switch says.
    static void Error(std::string_view message);

    // An info line that always reaches the sink: it closes an error reported
    // before (a save that works again), so whoever saw the error sees its end.
    static void Recovered(std::string_view message);

    // While disabled, Info and Warning are dropped before they reach the sink.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink SetSink(Sink sink);

private:
    static void Write(LogLevel level, std::string_view message);
};

// Reports one clear error line, "<subject>: <problem>", that always reaches
// standard error (Log::Error). Line breaks inside either part become spaces,
// so the report stays one line. For bad data a feature skips or refuses:
//     Platform::ReportError("Store", "no store record in the remote defaults; the store opens empty");
void ReportError(std::string_view subject, std::string_view problem);

}  // namespace Platform
