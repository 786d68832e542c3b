#pragma once

#include <csignal>

namespace App {

// Turns SIGINT and SIGTERM into a flag that the frame loop reads, so that the
// program ends through its normal teardown (the handler only sets the flag).
// While it lives it owns those two signals; it puts the previous handlers
// back when it goes. One at a time per process.
class StopSignal {
public:
    StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;
    ~StopSignal();

    // True once either signal arrived.
    bool Requested() const;
    // The signal that arrived first, or 0.
    int signal() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace App
