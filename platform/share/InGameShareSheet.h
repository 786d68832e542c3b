#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Registration.h"
#include "platform/math/Vector.h"
#include "platform/share/ShareSheet.h"

namespace Platform {

class BackKey;
class ExternalLinks;
class MainThreadQueue;

// One target of the sheet on screen: its name (what it shows and what a
// script presses) and its button. Areas are in screen units: (0, 0) is the
// bottom-left corner of the screen and (1, 1) the top-right.
struct ShareSheetTarget {
    std::string name;
    Rect area;
};

// The open sheet, as a renderer draws it.
struct ShareSheetView {
    Rect panel;
    std::string subject;
    // The text and the link, as they will be shared.
    std::string message;
    std::vector<ShareSheetTarget> targets;
};

// The desktop's share sheet, drawn by the game over its own screen (see
// ShareSheetOverlay): a panel at the bottom with the message and three
// targets.
//   "Copy link"  puts the message on the system clipboard; Shared when that worked.
//   "E-mail"     opens a new e-mail with the subject and the message through
//                the link opener; Shared when the opener started.
//   "Cancel"     NotShared.
// A sheet dismissed any other way (the back key, a press outside the panel)
// is Undetermined. A failed target is NotShared with that target's name.
// Results are posted to the main-thread queue. The queue, the back key and
// the links must outlive the sheet.
class InGameShareSheet : public ShareSheet {
public:
    static constexpr std::string_view COPY_LINK = "Copy link";
    static constexpr std::string_view EMAIL = "E-mail";
    static constexpr std::string_view CANCEL = "Cancel";

    // Puts text on the system clipboard; true when it is there. Reports its own failures.
    using Clipboard = std::function<bool(const std::string& text)>;

    InGameShareSheet(MainThreadQueue& queue, std::shared_ptr<ExternalLinks> links, Clipboard clipboard,
                     BackKey& backKey);
    ~InGameShareSheet() override;
    InGameShareSheet(const InGameShareSheet&) = delete;
    InGameShareSheet& operator=(const InGameShareSheet&) = delete;

    void Show(const ShareRequest& request) override;
    bool isOpen() const override;

    // What is on screen; nothing while the sheet is closed.
    std::optional<ShareSheetView> View() const;

    // Chooses the target named `name`. False (and nothing happens) when the
    // sheet is closed or has no such target.
    bool PressTarget(std::string_view name);
    // A press at `point` (screen units): on a target it chooses it, elsewhere
    // on the panel it does nothing, outside the panel it dismisses the sheet.
    // True while a sheet is open: an open sheet takes every press.
    bool Press(Vec2 point);
    // Closes the open sheet as Undetermined. False when none is open.
    bool Dismiss();

private:
    struct Open;
    void Finish(ShareOutcome outcome, std::string target);
    void Post(ShareRequest::Callback callback, ShareResult result);

    MainThreadQueue& queue_;
    std::shared_ptr<ExternalLinks> links_;
    Clipboard clipboard_;
    BackKey& backKey_;
    std::unique_ptr<Open> open_;
    Registration backAction_;
    // Results posted but not yet delivered are dropped once this is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform
