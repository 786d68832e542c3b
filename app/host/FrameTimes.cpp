#include "app/host/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace App {
namespace {

double Milliseconds(FrameTimes::Duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string Line(const char* what, const DurationSummary& summary) {
    char text[160];
    std::snprintf(text, sizeof text, "%-6s mean %6.2f ms, 99th percentile %6.2f ms, longest %6.2f ms", what,
                  summary.mean, summary.percentile99, summary.longest);
    return text;
}

}  // namespace

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

DurationSummary Summarise(const std::vector<double>& values) {
    DurationSummary summary;
    summary.count = values.size();
    if (values.empty()) {
        return summary;
    }
    summary.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    summary.percentile99 = Percentile(values, 99.0);
    summary.longest = *std::max_element(values.begin(), values.end());
    return summary;
}

void FrameTimes::Record(Duration work, Duration frame) {
    workMilliseconds_.push_back(Milliseconds(work));
    frameMilliseconds_.push_back(Milliseconds(frame));
}

std::string FrameTimes::Report(double budgetMilliseconds) const {
    const DurationSummary workSummary = work();
    char header[96];
    std::snprintf(header, sizeof header, "frame times over %zu frames (budget %.1f ms a frame):\n",
                  workSummary.count, budgetMilliseconds);
    return std::string(header) + "  " + Line("work", workSummary) + "\n  " + Line("frame", frames()) + "\n";
}

}  // namespace App
