#pragma once

#include <string_view>

#include "platform/links/MailtoLink.h"

namespace Platform {

// Opens links outside the program, in the desktop's (or the device's) own
// handler: the browser for web pages, the mail program for e-mail. Called on
// the main thread. Every link is checked before it leaves the program; a link
// that fails the check is refused with one error line and never opened.
class ExternalLinks {
public:
    virtual ~ExternalLinks() = default;

    // Opens an absolute http:// or https:// link with a host (see WebLinkProblem
    // for what is refused). True when the link was handed to the opener and the
    // opener started; false when it was refused or the opener failed (both are
    // reported).
    virtual bool OpenUrl(std::string_view url) = 0;

    // Opens an e-mail draft; the link can only be made by MailtoLink::Compose.
    // True when the opener started.
    virtual bool OpenMail(const MailtoLink& mail) = 0;

protected:
    ExternalLinks() = default;
    ExternalLinks(const ExternalLinks&) = default;
    ExternalLinks& operator=(const ExternalLinks&) = default;
};

}  // namespace Platform
