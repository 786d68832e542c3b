/*
 * Records the link before answering, so a failing open is recorded too.
 */
#include "platform/links/RecordingLinks.h"

namespace Platform {

bool RecordingLinks::Launch(const std::string& url) {
    opened_.push_back(url);
    return starts_;
}

}  // namespace Platform
