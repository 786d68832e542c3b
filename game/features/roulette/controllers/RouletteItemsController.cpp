/*
 * Deals random prizes to the wheel's slots, picks the slot of a spin and can fill a strip of
 * wallet currencies. CreateRouletteItems checks the set-up and makes the slot controllers;
 * GetRandomIndex then chooses one, SelectedController returns it, and Reinitialize deals the next
 * prizes. The choice is kept as an index, so after Reinitialize it leads to the new prize; a
 * winner has to be paid first. CreateModel does the dealing, with draws from the replaceable
 * random_.
 */
#include "game/features/roulette/controllers/RouletteItemsController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/core/di/DIManager.h"
#include "game/core/items/CurrencyData.h"
#include "game/core/items/CurrencyFactory.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/roulette/controllers/RouletteCurrencyItemController.h"
#include "game/features/roulette/controllers/RouletteItemController.h"
#include "game/features/roulette/controllers/RouletteRemoteController.h"
#include "game/features/roulette/controllers/RouletteWindowController.h"
#include "game/features/roulette/models/RouletteCurrencyItemModel.h"
#include "game/features/roulette/view/CurrencyRouletteView.h"
#include "game/features/roulette/view/RouletteItemView.h"
#include "game/features/roulette/windows/RouletteWindow.h"
#include "platform/engine/Log.h"

namespace Roulette::Controllers {
namespace {

std::string KeyText(Modules::Common::Key key) {
    return "{\"id\": " + std::to_string(key.id) + ", \"value\": " + std::to_string(key.value) + "}";
}

}  // namespace

RouletteItemsController::RouletteItemsController(
    RouletteWindowController& rouletteWindowController,
    const RouletteRemoteController& rouletteRemoteController,
    const Items::Currency::Factories::CurrencyFactory& currencyFactory, Modules::DI::DIManager& diManager,
    Player::Managers::PlayerManager& playerManager)
    : rouletteWindowController_(rouletteWindowController),
      rouletteRemoteController_(rouletteRemoteController),
      currencyFactory_(currencyFactory),
      diManager_(diManager),
      playerManager_(playerManager),
      random_(std::make_shared<Models::EngineRouletteRandom>()) {}

RouletteItemsController::~RouletteItemsController() = default;

// Returns only the first problem found; the record is tested first because the next checks read
// it. Currencies without a configuration are no problem here, since DrawableKeys filters them.
std::string RouletteItemsController::SetUpProblem() const {
    const Configs::RouletteRemoteInfo* remote = rouletteRemoteController_.RemoteInfo();
    if (remote == nullptr) {
        return "the remote defaults hold no RouletteRemoteInfo (\"" +
               std::string(Configs::RouletteRemoteInfo::addToRemote.searchName) + "\")";
    }
    if (remote->availableCurrency.empty()) {
        return "\"availableCurrency\" is empty";
    }
    if (remote->rouletteCurrencyConfigs.empty()) {
        return "\"rouletteCurrencyConfigs\" is empty";
    }
    for (std::size_t i = 0; i < remote->rouletteCurrencyConfigs.size(); ++i) {
        const Modules::Common::Range& range = remote->rouletteCurrencyConfigs[i].range;
        // NaN makes every ordered comparison false, so min > max alone would let it through. Equal
        // bounds pass, while 5 to 2 is reported as (5.000000 to 2.000000).
        if (!std::isfinite(range.min) || !std::isfinite(range.max) || range.min > range.max) {
            return "the range of \"rouletteCurrencyConfigs\" " + std::to_string(i) + " (" +
                   std::to_string(range.min) + " to " + std::to_string(range.max) +
                   ") is not finite or its min is above its max";
        }
    }
    const Windows::RouletteWindow* window = rouletteWindowController_.Window();
    if (window == nullptr) {
        return "the window is gone";
    }
    if (window->Views().empty()) {
        return "the window has no slot views";
    }
    return {};
}

void RouletteItemsController::CreateRouletteItems() {
    if (isInitialized || !controllers_.empty() || !SetUpProblem().empty()) {
        return;
    }
    Windows::RouletteWindow* window = rouletteWindowController_.Window();
    for (View::RouletteItemView* view : window->Views()) {
        RouletteItemController& controller =
            diManager_.Instantiate<RouletteItemController>(CreateModel(), *view);
        controller.Execute();
        // Kept as a plain pointer; the list does not own the controller.
        controllers_.push_back(&controller);
    }
}

int RouletteItemsController::GetRandomIndex() {
    if (controllers_.empty()) {
        selectedIndex_ = -1;
        return selectedIndex_;
    }
    const int count = static_cast<int>(controllers_.size());
    // With 8 slots the valid draws are 0 to 7; a source that gives 8 or -1 selects slot 0.
    const int drawn = random_->Slot(count);
    // A source that strays outside the slots never leads to a slot that is not there.
    selectedIndex_ = drawn >= 0 && drawn < count ? drawn : 0;
    return selectedIndex_;
}

// Replaces only the models, so the controllers and a pointer from SelectedController stay the
// same. With no slots the loop never reaches CreateModel, which needs a valid record.
void RouletteItemsController::Reinitialize() {
    for (RouletteItemController* controller : controllers_) {
        controller->Model = CreateModel();
        controller->Execute();
    }
}

// Null before the first draw too, as selectedIndex_ starts at -1.
RouletteItemController* RouletteItemsController::SelectedController() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(controllers_.size())) {
        return nullptr;
    }
    return controllers_[static_cast<std::size_t>(selectedIndex_)];
}

void RouletteItemsController::CreateCurrencyItems() {
    const Configs::RouletteRemoteInfo* remote = rouletteRemoteController_.RemoteInfo();
    Windows::RouletteWindow* window = rouletteWindowController_.Window();
    // Has to run before the first opening sets isInitialized. An earlier call that made no entries
    // does not block a new try.
    if (isInitialized || !currencyControllers_.empty() || remote == nullptr || window == nullptr) {
        return;
    }
    Player::Controllers::PlayerCurrencyController* wallet = nullptr;
    if (!playerManager_.TryGetController(wallet)) {
        return;
    }
    for (const Modules::Common::Key key : remote->availableCurrency) {
        Player::Controllers::PlayerCurrencyController::CurrencyModelPtr model;
        // A currency the wallet cannot supply is skipped, but a missing view ends the loop and
        // keeps the entries made so far.
        if (!wallet->TryGetCurrency(key, model)) {
            continue;
        }
        View::CurrencyRouletteView* view = window->CreateCurrencyRouletteView();
        if (view == nullptr) {
            return;
        }
        auto& controller = diManager_.Instantiate<RouletteCurrencyItemController>(
            std::shared_ptr<const Models::RouletteCurrencyItemModel>(
                std::make_shared<Models::RouletteCurrencyItemModel>(std::move(model))),
            *view);
        controller.Execute();
        currencyControllers_.push_back(&controller);
    }
}

bool RouletteItemsController::TryGetCurrencyRouletteController(
    Modules::Common::Key currencyKey, RouletteCurrencyItemController*& controller) const {
    for (RouletteCurrencyItemController* candidate : currencyControllers_) {
        if (candidate->Model != nullptr && candidate->Model->currencyModel != nullptr &&
            candidate->Model->currencyModel->Key() == currencyKey) {
            controller = candidate;
            return true;
        }
    }
    controller = nullptr;
    return false;
}

void RouletteItemsController::SetRandom(std::shared_ptr<Models::RouletteRandom> random) {
    // Null is ignored so that random_, set in the constructor, can be used without a check.
    if (random != nullptr) {
        random_ = std::move(random);
    }
}

// Reads the record without a null check, so it relies on SetUpProblem having passed. The list is
// built once; later changes to the record's currencies do not alter it.
const std::vector<Modules::Common::Key>& RouletteItemsController::DrawableKeys() {
    if (keysChecked_) {
        return drawableKeys_;
    }
    // Set even if no currency qualifies, so the error is not repeated for each slot.
    keysChecked_ = true;
    std::string unconfigured;
    for (const Modules::Common::Key key : rouletteRemoteController_.RemoteInfo()->availableCurrency) {
        std::shared_ptr<Items::Currency::Models::CurrencyModel> probe;
        // A trial model with amount 0 shows whether the currency is configured. A key listed twice
        // stays twice and has two places in the draw.
        if (currencyFactory_.TryCreateModel(Items::Currency::Data::CurrencyData(key, 0.0f), probe)) {
            drawableKeys_.push_back(key);
        } else {
            unconfigured += (unconfigured.empty() ? "" : ", ") + KeyText(key);
        }
    }
    if (!unconfigured.empty()) {
        Platform::ReportError("Roulette", "the available currencies " + unconfigured +
                                              " have no currency configuration and are never drawn" +
                                              (drawableKeys_.empty() ? "; the slots have no prizes" : ""));
    }
    return drawableKeys_;
}

// Draws the currency, the range and the amount in that order, which a scripted source has to
// match. The range list must not be empty, or size() - 1 would wrap round; SetUpProblem checks
// this before the first slots are made.
std::shared_ptr<const Models::RouletteItemModel> RouletteItemsController::CreateModel() {
    auto config = std::make_shared<const Models::RouletteItemConfig>();
    const std::vector<Modules::Common::Key>& keys = DrawableKeys();
    if (keys.empty()) {
        // A null currency marks a slot without a prize; its controller then clears the view and
        // pays nothing.
        return std::make_shared<const Models::RouletteItemModel>(nullptr, std::move(config));
    }
    // Limits the index to the last entry: with 3 keys, a drawn 3 becomes 2.
    const Modules::Common::Key key = keys[std::min(random_->Element(keys.size()), keys.size() - 1)];
    const auto& ranges = rouletteRemoteController_.RemoteInfo()->rouletteCurrencyConfigs;
    const Modules::Common::Range range =
        ranges[std::min(random_->Element(ranges.size()), ranges.size() - 1)].range;
    // Prizes are whole amounts: 12.9 becomes 12, and a draw of 0.7 becomes 0.
    const float amount = std::trunc(random_->Between(range));
    std::shared_ptr<Items::Currency::Models::CurrencyModel> model;
    currencyFactory_.TryCreateModel(Items::Currency::Data::CurrencyData(key, amount), model);
    return std::make_shared<const Models::RouletteItemModel>(std::move(model), std::move(config));
}

}  // namespace Roulette::Controllers
