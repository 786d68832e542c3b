/*
 * Changes the stored state before raising each event, so listeners read the new values; closing
 * leaves the last arguments in place.
 */
#include "game/features/roulette/controllers/RouletteStateController.h"

#include <utility>

namespace Roulette::Controllers {

void RouletteStateController::Open(std::shared_ptr<Modules::States::StateArguments> arguments) {
    arguments_ = std::move(arguments);
    isOpened_ = true;
    onOpened_.Raise();
}

void RouletteStateController::Close() {
    isOpened_ = false;
    onClosed_.Raise();
}

}  // namespace Roulette::Controllers
