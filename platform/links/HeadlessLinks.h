#pragma once

#include "platform/links/CheckedLinks.h"

namespace Platform {

// The links of a run without a window (servers, tests): no desktop program is
// started. A link is checked as always; one that passes is reported as not
// opened, naming it, and the open gives false, so a caller sees the same
// failure as an opener that did not start.
class HeadlessLinks : public CheckedLinks {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace Platform
