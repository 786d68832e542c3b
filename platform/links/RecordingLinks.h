#pragma once

#include <string>
#include <vector>

#include "platform/links/CheckedLinks.h"

namespace Platform {

// A stand-in opener for tests: the links are checked exactly as the real
// opener checks them, and those that pass are recorded instead of opened.
class RecordingLinks : public CheckedLinks {
public:
    // The links handed to the opener, oldest first (refused ones are not among them).
    const std::vector<std::string>& opened() const { return opened_; }
    // Whether the opener "starts": false makes every later open fail after it was recorded.
    void SetOpenerStarts(bool starts) { starts_ = starts; }

protected:
    bool Launch(const std::string& url) override;

private:
    std::vector<std::string> opened_;
    bool starts_ = true;
};

}  // namespace Platform
