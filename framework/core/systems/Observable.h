#pragma once

#include <functional>

namespace Modules::Systems {

// A subscription made when it is created and undone when it is disposed.
class Observable {
public:
    Observable(std::function<void()> subscribe, std::function<void()> unsubscribe)
        : subscribe_(std::move(subscribe)), unsubscribe_(std::move(unsubscribe)) {
        if (subscribe_) {
            subscribe_();
        }
    }

    // Runs the unsubscribe action (every time it is called).
    void Dispose() {
        if (unsubscribe_) {
            unsubscribe_();
        }
    }

private:
    std::function<void()> subscribe_;
    std::function<void()> unsubscribe_;
};

}  // namespace Modules::Systems
