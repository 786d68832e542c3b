/*
 * Feeds each frame's two durations to separate histograms as fractional milliseconds, and formats
 * their summaries as a header and two aligned lines.
 */
#include "app/host/FrameTimes.h"

#include <cstdio>

namespace App {
namespace {

// The double representation keeps the fraction that a cast to whole milliseconds would drop.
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

void FrameTimes::Record(Duration work, Duration frame) {
    work_.Add(Milliseconds(work));
    frames_.Add(Milliseconds(frame));
}

std::string FrameTimes::Report(double budgetMilliseconds) const {
    // Record adds to both histograms, so the work's count is also the number of frames.
    const DurationSummary workSummary = work();
    char header[96];
    std::snprintf(header, sizeof header, "frame times over %zu frames (budget %.1f ms a frame):\n",
                  workSummary.count, budgetMilliseconds);
    return std::string(header) + "  " + Line("work", workSummary) + "\n  " + Line("frame", frames()) + "\n";
}

}  // namespace App
