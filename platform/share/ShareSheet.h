#pragma once

#include "platform/share/ShareRequest.h"

namespace Platform {

// The system's share sheet: the player picks where a message goes (copy it,
// mail it, ...) or backs out. Called on the main thread.
//
// Exactly one result reaches the request's callback for each Show, on the
// main thread and never inside Show (in a later frame), so a callback may show
// the next share at once. While a share is open, another Show is refused: its
// callback gets NotShared with no target, and the open share goes on as the
// player sees it. A sheet destroyed with a share open, or with a result not
// yet delivered, drops it without a call.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // Offers the request's subject, text and link, copied as they are now.
    virtual void Show(const ShareRequest& request) = 0;

    // True from a Show that was taken until its outcome is decided.
    virtual bool isOpen() const = 0;

protected:
    ShareSheet() = default;
    ShareSheet(const ShareSheet&) = default;
    ShareSheet& operator=(const ShareSheet&) = default;
};

}  // namespace Platform
