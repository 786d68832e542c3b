#pragma once

namespace Tasks::Signals {

// The rate button of the rate-us dialog was pressed. The rate-us task row
// declares it and completes its task when it is fired.
struct RateSignal {};

}  // namespace Tasks::Signals
