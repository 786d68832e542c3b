/*
 * Keeps the home window in step with the player's wallet and level, and turns the home state's
 * opening and closing into window, banner and activity-signal calls. The constructor takes the
 * player controllers and connects to the state; Initialize adds the wallet, level and nickname
 * connections, and Execute paints the values held at that moment. After that, each wallet or level
 * event repaints just the part that changed. These window writes fetch the window anew and do
 * nothing once it is gone. The nickname flows the other way, from the window to the player.
 */
#include "game/features/mining/controllers/MiningEventsController.h"

#include "framework/core/signals/SignalsManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/BannerType.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/gameplay/components/IdentityConstants.h"
#include "game/core/gameplay/signals/ActivitySignal.h"
#include "game/core/player/controllers/PlayerLevelController.h"
#include "game/core/player/controllers/PlayerNicknameController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/mining/controllers/MiningStateController.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/windows/MiningWindow.h"

namespace Mining::Controllers {
namespace {

// Finds the controller by the type T, which the caller must spell out because no argument carries
// it; name serves only the error text, as in "the player facade holds no wallet". The pointer is
// borrowed: nothing here frees it, so the player's controllers must live as long as they are used
// here.
template <class T>
T* TakeController(const Player::Managers::PlayerManager& playerManager, const char* name) {
    T* controller = nullptr;
    if (!playerManager.TryGetController(controller)) {
        throw MiningPlayerSetUpError(std::string("the player facade holds no ") + name);
    }
    return controller;
}

}  // namespace

MiningEventsController::MiningEventsController(Modules::States::StatesManager& /*statesManager*/,
                                               Modules::Ads::AdsManager& ads,
                                               Player::Managers::PlayerManager& playerManager,
                                               Modules::Signals::SignalsManager& signals,
                                               MiningWindowController& windowController,
                                               HUD::Controllers::MiningStateController& miningStateController)
    : signalsManager(signals),
      adsManager(ads),
      miningWindowController(windowController),
      miningStateController_(miningStateController) {
    // Taken first, so a missing one leaves no subscription behind.
    playerCurrencyController =
        TakeController<Player::Controllers::PlayerCurrencyController>(playerManager, "wallet");
    playerNicknameController =
        TakeController<Player::Controllers::PlayerNicknameController>(playerManager, "nickname controller");
    playerLevelController =
        TakeController<Player::Controllers::PlayerLevelController>(playerManager, "level controller");
    // Kept as long as this controller lives; the dispose hook leaves them.
    stateOpened_ = miningStateController.OnOpened().Connect([this] { HudStateController_OnOpened(); });
    // Like the opening handler, this one captures a bare this. The deleted copy operations keep
    // the object at one address, and the members that hold the two connections end together with
    // it.
    stateClosed_ = miningStateController.OnClosed().Connect([this] { HudStateController_OnClosed(); });
}

// Only connects and paints nothing, so values set earlier reach the window through Execute. Each
// call adds a full set of connections, so a second call without Dispose in between would run the
// handlers twice per change.
void MiningEventsController::Initialize() {
    subscriptions_.push_back(playerCurrencyController->OnCurrencyChanged().Connect(
        [this](const auto& model) { PlayerCurrencyController_OnCurrencyChanged(model); }));
    subscriptions_.push_back(playerCurrencyController->OnResourceChanged().Connect(
        [this](const auto& model) { PlayerCurrencyController_OnResourceChanged(model); }));
    subscriptions_.push_back(playerLevelController->OnLevelChanged().Connect(
        [this](int level) { PlayerLevelController_OnLevelChanged(level); }));
    subscriptions_.push_back(playerLevelController->OnProgressChanged().Connect(
        [this](float current, float max) { PlayerLevelController_OnProgressChanged(current, max); }));
    // Nicknames are followed only if the window exists at this moment. The wallet and level
    // connections above are made either way, as their handlers check for the window themselves.
    if (Windows::MiningWindow* window = miningWindowController.Window()) {
        subscriptions_.push_back(window->OnNicknameSubmitted().Connect(
            [this](const std::string& nickname) { Window_OnNicknameSubmitted(nickname); }));
    }
}

void MiningEventsController::Dispose() {
    // Dropping the connections ends them, and the emptied list lets a later Initialize start
    // afresh. The two state connections are separate members, so opening and closing are still
    // handled after this.
    subscriptions_.clear();
}

void MiningEventsController::Execute() {
    Windows::MiningWindow* window = miningWindowController.Window();
    if (window == nullptr) {
        return;
    }
    // Stays null when the wallet has no experience entry, which the last call below relies on.
    // With 30 experience held and 100 needed the bar gets 30 and 100; with no entry it gets 0 and
    // 100.
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr experience;
    playerCurrencyController->TryGetCurrency(Common::Keys::CommonKeys::ExperienceKey, experience);
    for (const auto& model : playerCurrencyController->Currencies()) {
        window->SetCurrencyText(model->Key(), model->Value());
    }
    for (const auto& model : playerCurrencyController->Resources()) {
        window->SetResource(model->data.key, model->data.amount);
    }
    window->SetLevelText(playerLevelController->Level());
    // Without a configured experience currency there is no experience to show:
    // the bar then shows none of the experience a level needs.
    window->SetLevelProgress(experience != nullptr ? experience->Value() : 0.0f,
                             playerLevelController->ExperienceToIncreaseLevel());
}

void MiningEventsController::PlayerCurrencyController_OnCurrencyChanged(
    const Player::Controllers::PlayerCurrencyController::CurrencyModelPtr& model) {
    Windows::MiningWindow* window = miningWindowController.Window();
    if (window == nullptr || model == nullptr) {
        return;
    }
    // The balance the wallet holds now: an earlier listener of the same change may
    // have cleared the currency (a level-up clears the experience), and the model
    // handed on still carries the value it had.
    Player::Controllers::PlayerCurrencyController::CurrencyModelPtr held;
    // Say a change brings experience to 120 and a level-up listener clears it to 0 before this
    // handler runs: the model still says 120, the lookup gives 0, and 0 is written. The model's
    // own value is used only when the lookup finds no entry for the key.
    playerCurrencyController->TryGetCurrency(model->Key(), held);
    window->SetCurrencyText(model->Key(), held != nullptr ? held->Value() : model->Value());
}

void MiningEventsController::PlayerCurrencyController_OnResourceChanged(
    const Player::Controllers::PlayerCurrencyController::ResourceModelPtr& model) {
    // Unlike the currency handler, this one writes the amount the model carries without asking the
    // wallet again.
    if (Windows::MiningWindow* window = miningWindowController.Window();
        window != nullptr && model != nullptr) {
        window->SetResource(model->data.key, model->data.amount);
    }
}

void MiningEventsController::PlayerLevelController_OnLevelChanged(int level) {
    if (Windows::MiningWindow* window = miningWindowController.Window()) {
        window->SetLevelText(level);
    }
}

// Both numbers come with the event, whereas Execute has to put them together from the wallet's
// experience and the level controller's requirement.
void MiningEventsController::PlayerLevelController_OnProgressChanged(float current, float max) {
    if (Windows::MiningWindow* window = miningWindowController.Window()) {
        window->SetLevelProgress(current, max);
    }
}

void MiningEventsController::Window_OnNicknameSubmitted(const std::string& nickname) {
    // Passed on exactly as submitted, with no check on length or content at this point.
    playerNicknameController->SetNickname(nickname);
}

void MiningEventsController::HudStateController_OnOpened() {
    // The steps below run even when the window is gone: Open then returns quietly, while the
    // banner and the signal still go out.
    miningWindowController.Open();
    adsManager.ShowBanner(Modules::Ads::BannerType::Top);
    signalsManager.Fire(Gameplay::ActivitySignal(std::string(Gameplay::IdentityConstants::POBBEL_ID), true));
}

void MiningEventsController::HudStateController_OnClosed() {
    miningWindowController.Close();
    adsManager.HideBanner();
    // Carries the same id as the opening signal, with false in place of true, so a listener can
    // pair the two by id.
    signalsManager.Fire(Gameplay::ActivitySignal(std::string(Gameplay::IdentityConstants::POBBEL_ID), false));
}

}  // namespace Mining::Controllers
