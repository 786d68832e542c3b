#pragma once

#include <chrono>
#include <functional>

namespace Platform {

// When a store's background writer may put its changes on disk.
//
// A change waits `gather` for more changes, so a burst costs one write, and a
// write starts no sooner than `interval` after the previous one started, so a
// change every frame costs one write an interval. A change waits at most the
// longer of the two; with gather no longer than interval, a change made after
// a write started is on disk within interval of being made.
//
// Not thread-safe: the store calls it under its own lock. The clock is
// injectable so the rule can be driven without waiting.
class WritePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    WritePacer(std::chrono::milliseconds gather, std::chrono::milliseconds interval, Now now = Clock::now);

    // A change was made; the first since the last write starts its wait.
    void Changed();
    // A write takes every change made so far.
    void WriteStarted();
    // The write that started last did not land: its changes are pending again.
    void WriteFailed();

    // Whether changes wait for a write.
    bool Pending() const { return pending_; }
    // When the next write may start; meaningful while Pending().
    Clock::time_point DueAt() const;
    // Pending() and DueAt() has come.
    bool Due() const;

private:
    const std::chrono::milliseconds gather_;
    const std::chrono::milliseconds interval_;
    const Now now_;
    bool pending_ = false;
    Clock::time_point pendingSince_;  // when the oldest pending change was made
    bool started_ = false;            // whether any write has started
    Clock::time_point lastStart_;
};

}  // namespace Platform
