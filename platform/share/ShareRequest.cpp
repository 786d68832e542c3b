/*
 * Stores what is to be shared through chainable setters and builds the message on demand.
 */
#include "platform/share/ShareRequest.h"

#include <utility>

namespace Platform {

ShareRequest& ShareRequest::SetSubject(std::string subject) {
    subject_ = std::move(subject);
    return *this;
}

ShareRequest& ShareRequest::SetText(std::string text) {
    text_ = std::move(text);
    return *this;
}

ShareRequest& ShareRequest::SetLink(std::string link) {
    link_ = std::move(link);
    return *this;
}

ShareRequest& ShareRequest::SetCallback(Callback callback) {
    callback_ = std::move(callback);
    return *this;
}

std::string ShareRequest::Message() const {
    // With one part empty, plain concatenation yields the other without a stray space; both empty
    // give an empty message.
    if (text_.empty() || link_.empty()) {
        return text_ + link_;
    }
    return text_ + " " + link_;
}

}  // namespace Platform
