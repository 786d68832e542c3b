#pragma once

#include <functional>
#include <string>

namespace Platform {

// How a share ended.
enum class ShareOutcome {
    // The player shared through a target, and the target says it worked.
    Shared,
    // Nothing was shared: the player cancelled, or the chosen target failed.
    NotShared,
    // The sheet went away without a choice the program can judge (dismissed).
    Undetermined,
};

// The outcome of one share, with the name of the target the player chose
// (empty when none was chosen).
struct ShareResult {
    ShareOutcome outcome = ShareOutcome::Undetermined;
    std::string target;

    friend bool operator==(const ShareResult&, const ShareResult&) = default;
};

// What to share and where the outcome goes. A request is reusable: set its
// fields, show it, and show it again for the next share; each show takes the
// fields as they are at that moment.
class ShareRequest {
public:
    using Callback = std::function<void(const ShareResult& result)>;

    ShareRequest& SetSubject(std::string subject);
    ShareRequest& SetText(std::string text);
    ShareRequest& SetLink(std::string link);
    // Called once for each show, on the main thread, in a later frame.
    ShareRequest& SetCallback(Callback callback);

    const std::string& subject() const { return subject_; }
    const std::string& text() const { return text_; }
    const std::string& link() const { return link_; }
    const Callback& callback() const { return callback_; }

    // The text and the link as one message, separated by a space (either alone
    // when the other is empty).
    std::string Message() const;

private:
    std::string subject_;
    std::string text_;
    std::string link_;
    Callback callback_;
};

}  // namespace Platform
