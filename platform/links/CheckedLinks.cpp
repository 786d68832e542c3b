#include "platform/links/CheckedLinks.h"

#include "platform/engine/Log.h"
#include "platform/links/LinkCheck.h"

namespace Platform {
namespace {

// The refused link is quoted only as far as it is printable, so that a link
// with a line break or an escape sequence cannot forge lines in the log.
std::string Shown(std::string_view url) {
    constexpr std::size_t kLongest = 200;
    std::string shown;
    for (const char ch : url.substr(0, kLongest)) {
        const auto c = static_cast<unsigned char>(ch);
        shown += (c < 0x20 || c >= 0x7F) ? '?' : ch;
    }
    if (url.size() > kLongest) {
        shown += "...";
    }
    return shown;
}

}  // namespace

bool CheckedLinks::OpenUrl(std::string_view url) {
    if (const auto problem = WebLinkProblem(url)) {
        ReportError("Links", "refused to open \"" + Shown(url) + "\": " + *problem);
        return false;
    }
    return Launch(std::string(url));
}

bool CheckedLinks::OpenMail(const MailtoLink& mail) {
    if (const auto problem = MailtoLinkProblem(mail.text())) {
        ReportError("Links", "refused to open an e-mail link: " + *problem);
        return false;
    }
    return Launch(mail.text());
}

}  // namespace Platform
