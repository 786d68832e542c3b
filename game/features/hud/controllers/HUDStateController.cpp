#include "game/features/hud/controllers/HUDStateController.h"

namespace HUD::Controllers {

void HUDStateController::Open(std::shared_ptr<Modules::States::StateArguments> arguments) {
    arguments_ = arguments;
    if (isOpened_) {
        return;
    }
    if (auto hudArguments = std::dynamic_pointer_cast<Models::HUDArguments>(arguments)) {
        argumentsStack_.push_back(std::move(hudArguments));
    }
    isOpened_ = true;
    onOpened_.Raise();
}

void HUDStateController::Close() {
    isOpened_ = false;
    onClosed_.Raise();
}

void HUDStateController::Return() {
    // Nothing was ever pushed: there is no opening to return to.
    if (argumentsStack_.empty()) {
        return;
    }
    arguments_ = argumentsStack_.back();
    if (isOpened_) {
        return;
    }
    isOpened_ = true;
    onOpened_.Raise();
}

void HUDStateController::ReturnClose() {
    if (!argumentsStack_.empty()) {
        argumentsStack_.pop_back();
    }
    Close();
}

}  // namespace HUD::Controllers
