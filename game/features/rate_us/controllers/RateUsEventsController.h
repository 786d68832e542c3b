#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Platform {
class ExternalLinks;
}
namespace Modules::Configurations::Managers {
class ConfigurationsManager;
}
namespace Modules::Signals {
class SignalsManager;
}
namespace Modules::States {
class StatesManager;
}

namespace RateUs::Controllers {

class RateUsStateController;
class RateUsWindowController;

// Ties the rate-us dialog to its state: the dialog shows while its state is
// open. Rate with the fifth star (0-based index 4) or a later one opens the
// game's store page (the STORE_PAGE_URL of the links settings, read at each
// Rate); every Rate then fires RateSignal and closes the dialog, which uncovers
// the tasks screen below. Without links settings or with an empty link the page
// is not opened and one error line says so. Later only closes it.
class RateUsEventsController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    // The lowest 0-based star index that opens the store page.
    static constexpr std::int32_t STARS_COUNT_TO_RATE = 4;

    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies =
        Platform::DI::Types<Modules::States::StatesManager&, Modules::Signals::SignalsManager&,
                            RateUsStateController&, RateUsWindowController&, Platform::ExternalLinks&,
                            const Modules::Configurations::Managers::ConfigurationsManager&>;

    RateUsEventsController(
        Modules::States::StatesManager& statesManager, Modules::Signals::SignalsManager& signalsManager,
        RateUsStateController& rateUsStateController, RateUsWindowController& rateUsWindowController,
        Platform::ExternalLinks& links,
        const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager);

    // Follows the state's openings and closings, then the window's Later and Rate.
    void Initialize() override;
    // Stops following them.
    void Dispose() override;

private:
    void RateUsStateController_OnOpened();
    void RateUsStateController_OnClosed();
    void Window_OnLaterButtonClicked();
    void Window_OnRateButtonClicked(std::int32_t stars);
    void OpenStorePage();

    Modules::States::StatesManager& statesManager_;
    Modules::Signals::SignalsManager& signalsManager_;
    RateUsStateController& rateUsStateController_;
    RateUsWindowController& rateUsWindowController_;
    Platform::ExternalLinks& links_;
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager_;
    std::vector<Platform::Connection> subscriptions_;
};

}  // namespace RateUs::Controllers
