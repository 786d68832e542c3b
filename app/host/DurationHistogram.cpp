#include "app/host/DurationHistogram.h"

#include <algorithm>
#include <cmath>

namespace App {
namespace {

const double kGrowth = std::log1p(DurationHistogram::kResolution);

// Bin 0 holds everything below kFinest; bin i from 1 up holds
// [kFinest * g^(i-1), kFinest * g^i) with g = 1 + kResolution.
std::size_t BinsNeeded() {
    return static_cast<std::size_t>(
               std::ceil(std::log(DurationHistogram::kCoarsest / DurationHistogram::kFinest) / kGrowth)) +
           1;
}

std::size_t BinOf(double milliseconds, std::size_t binCount) {
    if (!(milliseconds >= DurationHistogram::kFinest)) {
        return 0;
    }
    const double steps = std::floor(std::log(milliseconds / DurationHistogram::kFinest) / kGrowth);
    return std::min(static_cast<std::size_t>(steps) + 1, binCount - 1);
}

// The geometric middle of a bin from 1 up.
double MiddleOf(std::size_t bin) {
    return DurationHistogram::kFinest * std::exp((static_cast<double>(bin) - 0.5) * kGrowth);
}

}  // namespace

DurationHistogram::DurationHistogram() : bins_(BinsNeeded(), 0) {}

void DurationHistogram::Add(double milliseconds) {
    milliseconds = std::max(milliseconds, 0.0);
    ++bins_[BinOf(milliseconds, bins_.size())];
    shortest_ = count_ == 0 ? milliseconds : std::min(shortest_, milliseconds);
    longest_ = count_ == 0 ? milliseconds : std::max(longest_, milliseconds);
    sum_ += milliseconds;
    ++count_;
}

double DurationHistogram::mean() const {
    return count_ > 0 ? sum_ / static_cast<double>(count_) : 0.0;
}

double DurationHistogram::Percentile(double p) const {
    if (count_ == 0) {
        return 0.0;
    }
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(count_));
    const std::uint64_t wanted = std::max<std::uint64_t>(static_cast<std::uint64_t>(rank), 1);
    std::uint64_t seen = 0;
    std::size_t bin = 0;
    for (; bin < bins_.size(); ++bin) {
        seen += bins_[bin];
        if (seen >= wanted) {
            break;
        }
    }
    // The bins of the extremes answer with the extremes themselves: exact for
    // the 100th percentile, and as close as the middle would be otherwise.
    if (bin == BinOf(longest_, bins_.size())) {
        return longest_;
    }
    if (bin == BinOf(shortest_, bins_.size())) {
        return shortest_;
    }
    return std::clamp(MiddleOf(bin), shortest_, longest_);
}

DurationSummary DurationHistogram::Summary() const {
    return {count_, mean(), Percentile(99.0), longest()};
}

}  // namespace App
