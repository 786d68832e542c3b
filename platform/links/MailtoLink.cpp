/*
 * Encodes both texts, so an '&' or '=' in them cannot start another field.
 */
#include "platform/links/MailtoLink.h"

#include "platform/links/LinkCheck.h"

namespace Platform {

MailtoLink MailtoLink::Compose(std::string_view subject, std::string_view body) {
    return MailtoLink("mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body));
}

}  // namespace Platform
