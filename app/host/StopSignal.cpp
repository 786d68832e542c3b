/*
 * Keeps the first stop signal in a file-wide flag that the handler writes and the object reads,
 * with another flag refusing a second owner.
 */
#include "app/host/StopSignal.h"

#include <stdexcept>

namespace App {
namespace {

volatile std::sig_atomic_t received = 0;
bool installed = false;

void OnStopSignal(int number) {
    if (received == 0) {
        received = number;
    }
}

}  // namespace

StopSignal::StopSignal() {
    if (installed) {
        throw std::logic_error("a StopSignal already owns SIGINT and SIGTERM");
    }
    // Cleared before the handlers go in, so a signal arriving right after is kept.
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls cut short by the signal are restarted where the platform allows, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
    installed = true;
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
    installed = false;
}

bool StopSignal::Requested() const {
    return received != 0;
}

int StopSignal::signal() const {
    return received;
}

}  // namespace App
