/*
 * Keeps at most one share open and turns a press, a target name or the back key into its single
 * result. Show fills `open_`, which alone decides whether the sheet is open. Every way of ending
 * the share goes through Finish, which clears that state and hands the callback to Post for the
 * main-thread queue. View gives both the renderer and Press the same rectangles, so what is drawn
 * is what can be pressed.
 */
#include "platform/share/InGameShareSheet.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/input/BackKey.h"
#include "platform/links/ExternalLinks.h"
#include "platform/links/MailtoLink.h"

namespace Platform {
namespace {

// The buttons must lie within the panel, since Press tests the panel first and dismisses the sheet
// for any point outside it. Here the panel spans x 0.04 to 0.96 and the buttons 0.08 to 0.92.
constexpr Rect kPanel{0.04f, 0.03f, 0.92f, 0.40f};
constexpr Rect kCopyButton{0.08f, 0.15f, 0.40f, 0.08f};
constexpr Rect kEmailButton{0.52f, 0.15f, 0.40f, 0.08f};
constexpr Rect kCancelButton{0.08f, 0.05f, 0.84f, 0.07f};

bool Inside(Rect area, Vec2 point) {
    return point.x >= area.x && point.x <= area.x + area.width && point.y >= area.y &&
           point.y <= area.y + area.height;
}

}  // namespace

struct InGameShareSheet::Open {
    std::string subject;
    std::string message;
    ShareRequest::Callback callback;
};

InGameShareSheet::InGameShareSheet(MainThreadQueue& queue, std::shared_ptr<ExternalLinks> links,
                                   Clipboard clipboard, BackKey& backKey)
    : queue_(queue), links_(std::move(links)), clipboard_(std::move(clipboard)), backKey_(backKey) {}

// Defined here, where Open is a complete type, because the unique_ptr to it needs that to delete
// it.
InGameShareSheet::~InGameShareSheet() = default;

void InGameShareSheet::Show(const ShareRequest& request) {
    if (open_) {
        ReportError("Share sheet", "a share is already open; this one was not shown");
        Post(request.callback(), ShareResult{ShareOutcome::NotShared, {}});
        return;
    }
    open_ = std::make_unique<Open>(Open{request.subject(), request.Message(), request.callback()});
    backAction_ = backKey_.Add([this] { return Dismiss(); });
}

bool InGameShareSheet::isOpen() const {
    return open_ != nullptr;
}

std::optional<ShareSheetView> InGameShareSheet::View() const {
    if (!open_) {
        return std::nullopt;
    }
    return ShareSheetView{kPanel,
                          open_->subject,
                          open_->message,
                          {{std::string(COPY_LINK), kCopyButton},
                           {std::string(EMAIL), kEmailButton},
                           {std::string(CANCEL), kCancelButton}}};
}

bool InGameShareSheet::PressTarget(std::string_view name) {
    if (!open_) {
        return false;
    }
    if (name == COPY_LINK) {
        // An empty clipboard function counts as a failed copy, just as null links do for e-mail.
        // Either way the sheet closes.
        const bool copied = clipboard_ && clipboard_(open_->message);
        Finish(copied ? ShareOutcome::Shared : ShareOutcome::NotShared, std::string(COPY_LINK));
        return true;
    }
    if (name == EMAIL) {
        const bool opened = links_ && links_->OpenMail(MailtoLink::Compose(open_->subject, open_->message));
        Finish(opened ? ShareOutcome::Shared : ShareOutcome::NotShared, std::string(EMAIL));
        return true;
    }
    if (name == CANCEL) {
        Finish(ShareOutcome::NotShared, std::string(CANCEL));
        return true;
    }
    return false;
}

bool InGameShareSheet::Press(Vec2 point) {
    // The view is a copy, so `target.name` stays valid while PressTarget closes the sheet.
    const std::optional<ShareSheetView> view = View();
    if (!view) {
        return false;
    }
    if (!Inside(view->panel, point)) {
        Dismiss();
        return true;
    }
    for (const ShareSheetTarget& target : view->targets) {
        if (Inside(target.area, point)) {
            PressTarget(target.name);
            break;
        }
    }
    return true;
}

bool InGameShareSheet::Dismiss() {
    if (!open_) {
        return false;
    }
    Finish(ShareOutcome::Undetermined, {});
    return true;
}

// Needs an open sheet, because `finished` is dereferenced unchecked; each caller tests `open_`
// first.
void InGameShareSheet::Finish(ShareOutcome outcome, std::string target) {
    // Closed before the result is posted, so the sheet can be shown again at once.
    std::unique_ptr<Open> finished = std::move(open_);
    backAction_ = {};
    Post(std::move(finished->callback), ShareResult{outcome, std::move(target)});
}

void InGameShareSheet::Post(ShareRequest::Callback callback, ShareResult result) {
    if (!callback) {
        return;
    }
    // The task captures a weak reference instead of `this`, so it can safely run after the sheet
    // is destroyed and then skips the callback.
    queue_.Post(
        [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback), result = std::move(result)] {
            if (alive.lock()) {
                callback(result);
            }
        });
}

}  // namespace Platform
