#pragma once

#include <functional>

#include "platform/core/Registration.h"
#include "platform/core/RegistrationList.h"

namespace Platform {

// The program's back key: Escape on a keyboard, the system's back button on a
// phone. A screen that has a back action (close a window, leave a page)
// offers it while it is open; a press runs the newest action first, and an
// action that returns false passes the press on to the one offered before it.
// An action may withdraw itself, or offer others, while it runs.
class BackKey {
public:
    // Returns true when it acted on the press.
    using Action = std::function<bool()>;

    // Offers `action` until the registration goes away. An empty action is not offered.
    [[nodiscard]] Registration Add(Action action);

    // True while some action is on offer.
    bool HasAction() const { return !actions_.empty(); }

    // A press of the key. True when an action acted on it.
    bool Press() const;

private:
    RegistrationList<Action> actions_;
};

}  // namespace Platform
