/*
 * Keeps the offered back actions and, on a press, tries them backward until one returns true.
 */
#include "platform/input/BackKey.h"

#include <utility>

namespace Platform {

Registration BackKey::Add(Action action) {
    if (!action) {
        return {};
    }
    return actions_.Add(std::move(action));
}

bool BackKey::Press() const {
    return actions_.VisitBackward([](const Action& action) { return action(); });
}

}  // namespace Platform
