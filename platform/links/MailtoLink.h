#pragma once

#include <string>
#include <string_view>

namespace Platform {

// A mailto: link for a new e-mail with a subject and a body and no addressee,
// "mailto:?subject=<subject>&body=<body>", both percent-encoded. It can only be
// made by Compose, so a mailto link that reaches the opener is always one the
// program built itself, never text from elsewhere.
class MailtoLink {
public:
    static MailtoLink Compose(std::string_view subject, std::string_view body);

    const std::string& text() const { return text_; }

private:
    explicit MailtoLink(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

}  // namespace Platform
