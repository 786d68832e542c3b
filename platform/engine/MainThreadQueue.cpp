#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/FrameWork.h"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // One failing piece of work leaves the rest of the batch to run.
    for (auto& work : batch) {
        RunFrameWork(work.target_type(), work);
    }
    return batch.size();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace Platform
