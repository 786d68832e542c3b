/*
 * Ends the path of an accepted link in an error line and a false.
 */
#include "platform/links/HeadlessLinks.h"

#include "platform/engine/Log.h"

namespace Platform {

bool HeadlessLinks::Launch(const std::string& url) {
    ReportError("Links", "a run without a window opens no links; not opened: " + url);
    return false;
}

}  // namespace Platform
