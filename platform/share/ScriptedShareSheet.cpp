/*
 * Plays a share sheet without a screen: Show records the request, then ends it through Finish if a
 * scripted result is waiting. Finish and refused shows both deliver through Post, so callbacks run
 * from the queue.
 */
#include "platform/share/ScriptedShareSheet.h"

#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace Platform {

ScriptedShareSheet::ScriptedShareSheet(MainThreadQueue& queue) : queue_(queue) {}

void ScriptedShareSheet::Show(const ShareRequest& request) {
    // A refused show uses up no scripted result and is not recorded in `shown_`.
    if (open_) {
        ++refused_;
        Post(request.callback(), ShareResult{ShareOutcome::NotShared, {}});
        return;
    }
    shown_.push_back(request);
    // Set before the script is read, because Finish does nothing without an open request.
    open_ = request;
    if (!script_.empty()) {
        ShareResult result = std::move(script_.front());
        script_.pop_front();
        Finish(std::move(result));
    }
}

void ScriptedShareSheet::Script(ShareResult result) {
    script_.push_back(std::move(result));
}

bool ScriptedShareSheet::Finish(ShareResult result) {
    if (!open_) {
        return false;
    }
    ShareRequest finished = std::move(*open_);
    open_.reset();
    Post(finished.callback(), std::move(result));
    return true;
}

void ScriptedShareSheet::Post(const ShareRequest::Callback& callback, ShareResult result) {
    if (!callback) {
        return;
    }
    queue_.Post([alive = std::weak_ptr<bool>(alive_), callback, result = std::move(result)] {
        if (alive.lock()) {
            callback(result);
        }
    });
}

}  // namespace Platform
