#pragma once

namespace Tasks::Signals {

// The player pressed Rate in the rate-us dialog. Declared once by the tasks' row
// builder, before any rate-us row subscribes.
struct RateSignal {};

}  // namespace Tasks::Signals
