#pragma once

#include <string>
#include <string_view>

#include "platform/links/ExternalLinks.h"

namespace Platform {

// The checks every link opener shares: a link is checked (WebLinkProblem,
// MailtoLinkProblem) and a refused one is reported with Platform::ReportError
// ("Links: ...", which always reaches standard error) and never reaches Launch.
class CheckedLinks : public ExternalLinks {
public:
    bool OpenUrl(std::string_view url) final;
    bool OpenMail(const MailtoLink& mail) final;

protected:
    // Hands a checked link to the opener. True when the opener started; a
    // failure is reported by the implementation.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace Platform
