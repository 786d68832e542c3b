#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace App {

// Mean, 99th percentile and longest of a series of durations, in milliseconds.
struct DurationSummary {
    std::size_t count = 0;
    double mean = 0.0;
    double percentile99 = 0.0;
    double longest = 0.0;
};

// Durations in milliseconds counted in a fixed set of bins, so that a run of
// any length takes the same memory. The count, the mean and the longest are
// exact; a percentile is the middle of its bin (the shortest or the longest
// seen, in their bins), within one bin (kResolution of the value) of the
// exact one. Bins grow by kResolution from kFinest up to kCoarsest; shorter
// and longer values fall in the first and last bin.
class DurationHistogram {
public:
    static constexpr double kFinest = 0.001;     // ms: one microsecond
    static constexpr double kCoarsest = 1.0e6;   // ms: about seventeen minutes
    static constexpr double kResolution = 0.01;  // each bin 1 % wider than the one before

    DurationHistogram();

    void Add(double milliseconds);

    std::size_t count() const { return count_; }
    // 0 for none.
    double mean() const;
    double longest() const { return count_ > 0 ? longest_ : 0.0; }
    // The nearest-rank percentile (0 < p <= 100); 0 for none.
    double Percentile(double p) const;
    DurationSummary Summary() const;

    // The number of bins: fixed, whatever has been added.
    std::size_t binCount() const { return bins_.size(); }

private:
    std::vector<std::uint64_t> bins_;
    std::size_t count_ = 0;
    double sum_ = 0.0;
    double shortest_ = 0.0;
    double longest_ = 0.0;
};

}  // namespace App
