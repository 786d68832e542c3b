#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/share/ShareSheet.h"

namespace Platform {

class MainThreadQueue;

// A stand-in share sheet for tests, keeping the contract of every sheet
// (results posted to the queue, one per show, a second show refused while one
// is open). A show takes the next scripted result at once, or stays open
// until the test ends it with Finish.
class ScriptedShareSheet : public ShareSheet {
public:
    // The queue must outlive the sheet.
    explicit ScriptedShareSheet(MainThreadQueue& queue);

    void Show(const ShareRequest& request) override;
    bool isOpen() const override { return open_.has_value(); }

    // The outcome of a later show, taken in order; shows beyond the script stay open.
    void Script(ShareResult result);
    // Ends the open share with `result`. False when none is open.
    bool Finish(ShareResult result);

    // Every request shown and taken (not those refused), oldest first, as it was at its show.
    const std::vector<ShareRequest>& shown() const { return shown_; }
    // How many shows were refused because one was open.
    int refusedCount() const { return refused_; }

private:
    void Post(const ShareRequest::Callback& callback, ShareResult result);

    MainThreadQueue& queue_;
    std::deque<ShareResult> script_;
    std::optional<ShareRequest> open_;
    std::vector<ShareRequest> shown_;
    int refused_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform
