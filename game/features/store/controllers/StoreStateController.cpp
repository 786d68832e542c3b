/*
 * Stores the arguments before raising the opened event, so that code reacting to the event finds
 * the new ones.
 */
#include "game/features/store/controllers/StoreStateController.h"

#include <utility>

namespace Store::Controllers {

void StoreStateController::Open(std::shared_ptr<Modules::States::StateArguments> arguments) {
    arguments_ = std::move(arguments);
    onOpened_.Raise();
}

void StoreStateController::Close() {
    onClosed_.Raise();
}

}  // namespace Store::Controllers
