#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace App {

// Mean, 99th percentile and longest of a series of durations, in milliseconds.
struct DurationSummary {
    std::size_t count = 0;
    double mean = 0.0;
    double percentile99 = 0.0;
    double longest = 0.0;
};

// The nearest-rank percentile (0 < p <= 100) of `values`; 0 for none.
double Percentile(std::vector<double> values, double p);

// Summarises `values` (milliseconds).
DurationSummary Summarise(const std::vector<double>& values);

// Times of every frame of a run: the work (stepping the engine, drawing,
// presenting) and the whole frame from start to start (the pace).
class FrameTimes {
public:
    using Duration = std::chrono::steady_clock::duration;

    void Record(Duration work, Duration frame);

    DurationSummary work() const { return Summarise(workMilliseconds_); }
    DurationSummary frames() const { return Summarise(frameMilliseconds_); }

    // A short report against a per-frame budget (16.7 ms for 60 frames a second).
    std::string Report(double budgetMilliseconds) const;

private:
    std::vector<double> workMilliseconds_;
    std::vector<double> frameMilliseconds_;
};

}  // namespace App
