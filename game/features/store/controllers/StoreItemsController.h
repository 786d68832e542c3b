#pragma once

#include "framework/core/loop/IExecutable.h"
#include "platform/di/Types.h"

namespace Modules::DI {
class DIManager;
}
namespace Store::Managers {
class StoreFactory;
}

namespace Store::Controllers {

class StoreRemoteController;
class StoreWindowController;

// Builds the store's cards once, at start: one card and its controller for each
// item of the remote record that can be modelled, in record order. An item that
// cannot (a reward that is null, unreadable or not configured, a price currency
// without configuration) takes no place in the grid and is reported on one line;
// without a record or a window the store stays empty, also reported.
class StoreItemsController final : public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IExecutable>;
    using Dependencies = Platform::DI::Types<Modules::DI::DIManager&, const Managers::StoreFactory&,
                                             const StoreRemoteController&, StoreWindowController&>;

    StoreItemsController(Modules::DI::DIManager& diManager, const Managers::StoreFactory& storeFactory,
                         const StoreRemoteController& storeRemoteController,
                         StoreWindowController& storeWindowController)
        : diManager_(diManager),
          storeFactory_(storeFactory),
          storeRemoteController_(storeRemoteController),
          storeWindowController_(storeWindowController) {}

    // Builds the cards (see the class comment). Run once.
    void Execute() override;

private:
    Modules::DI::DIManager& diManager_;
    const Managers::StoreFactory& storeFactory_;
    const StoreRemoteController& storeRemoteController_;
    StoreWindowController& storeWindowController_;
};

}  // namespace Store::Controllers
