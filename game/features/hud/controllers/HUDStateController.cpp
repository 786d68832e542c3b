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
    if (isOpened_) {
        arguments_ = argumentsStack_.back();
        return;
    }
    // The top belongs to the screen just left; the one below to the screen shown again.
    argumentsStack_.pop_back();
    if (!argumentsStack_.empty()) {
        arguments_ = argumentsStack_.back();
    } else if (baseArguments_ != nullptr) {
        arguments_ = baseArguments_;
    }
    isOpened_ = true;
    onOpened_.Raise();
}

void HUDStateController::SetBaseArguments(std::shared_ptr<Models::HUDArguments> arguments) {
    baseArguments_ = std::move(arguments);
}

void HUDStateController::ReturnClose() {
    if (!argumentsStack_.empty()) {
        argumentsStack_.pop_back();
    }
    Close();
}

}  // namespace HUD::Controllers
