#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Modules::States {

// The handle through which a current state asks its machine to move.
class Flow {
public:
    using NextHandler = std::function<void(Flow& flow, const std::vector<std::string>& types)>;
    using PreviousHandler = std::function<void(Flow& flow)>;

    Flow(NextHandler onNext, PreviousHandler onPrevious)
        : onNext_(std::move(onNext)), onPrevious_(std::move(onPrevious)) {}

    // Asks to move on to the targets keyed in `types` (every target when empty);
    // nothing happens when no handler is set.
    void MoveNext(const std::vector<std::string>& types = {}) {
        if (onNext_) {
            onNext_(*this, types);
        }
    }

    // Asks to go back one step; nothing happens when no handler is set.
    void MovePrevious() {
        if (onPrevious_) {
            onPrevious_(*this);
        }
    }

private:
    NextHandler onNext_;
    PreviousHandler onPrevious_;
};

}  // namespace Modules::States
