#pragma once

#include <string_view>

namespace Settings::Controllers {

// Opens web links outside the game. True when the link was opened; a refused
// link is reported by the opener.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace Settings::Controllers
