/*
 * Tracks the oldest unwritten change and the start of the last write, and takes the later of the
 * deadlines they give.
 */
#include "platform/prefs/WritePacer.h"

#include <algorithm>
#include <utility>

namespace Platform {

WritePacer::WritePacer(std::chrono::milliseconds gather, std::chrono::milliseconds interval, Now now)
    : gather_(gather), interval_(interval), now_(std::move(now)) {}

void WritePacer::Changed() {
    // Later changes leave pendingSince_ alone; moving it would let a steady stream of changes
    // postpone the write without end.
    if (!pending_) {
        pending_ = true;
        pendingSince_ = now_();
    }
}

void WritePacer::WriteStarted() {
    pending_ = false;
    started_ = true;
    lastStart_ = now_();
}

void WritePacer::WriteFailed() {
    Changed();  // tried again after another wait, and never sooner than interval after the failed one
}

WritePacer::Clock::time_point WritePacer::DueAt() const {
    const auto gathered = pendingSince_ + gather_;
    // With gather 100 ms and interval 1000 ms, a change 300 ms after a start is due at max(400,
    // 1000) = 1000 ms.
    return started_ ? std::max(gathered, lastStart_ + interval_) : gathered;
}

bool WritePacer::Due() const {
    return pending_ && now_() >= DueAt();
}

}  // namespace Platform
