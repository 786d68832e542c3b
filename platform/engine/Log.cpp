/*
 * Sends messages to one process-wide sink, or to standard error when none is set. Info and Warning
 * check the atomic switch first, while Error and Recovered go straight to Write. One mutex covers
 * both replacing the sink and writing through it, so threads take turns.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace Platform {
namespace {

std::atomic<bool> enabled{true};
std::mutex sinkMutex;
Log::Sink sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "log";
}

}  // namespace

void Log::Info(std::string_view message) {
    if (enabled) {
        Write(LogLevel::Info, message);
    }
}
void Log::Warning(std::string_view message) {
    if (enabled) {
        Write(LogLevel::Warning, message);
    }
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Recovered(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::SetEnabled(bool value) {
    enabled = value;
}
bool Log::IsEnabled() {
    return enabled;
}

Log::Sink Log::SetSink(Sink replacement) {
    std::lock_guard lock(sinkMutex);
    Sink previous = std::move(sink);
    sink = std::move(replacement);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message) {
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex);
    if (sink) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void ReportError(std::string_view subject, std::string_view problem) {
    std::string line;
    line.reserve(subject.size() + 2 + problem.size());
    line.append(subject).append(": ").append(problem);
    // Replaced one for one, so the length stays as reserved: "Store" and "a\nb" give "Store: a b".
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    Log::Error(line);
}

}  // namespace Platform
