/*
 * Stores the opening's arguments before raising the opened event, so listeners run after they are
 * set; closing only raises its event.
 */
#include "game/features/mining/controllers/MiningStateController.h"

#include <utility>

namespace HUD::Controllers {

void MiningStateController::Open(std::shared_ptr<Modules::States::StateArguments> arguments) {
    arguments_ = std::move(arguments);
    onOpened_.Raise();
}

void MiningStateController::Close() {
    onClosed_.Raise();
}

}  // namespace HUD::Controllers
