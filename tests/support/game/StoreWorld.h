#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/services/ads/AdsManager.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "framework/ui/windows/WindowsManager.h"
#include "framework/ui/windows/WindowsSettings.h"
#include "game/features/store/configs/StoreRemoteInfo.h"
#include "game/features/store/controllers/StoreItemController.h"
#include "game/features/store/controllers/StoreWindowController.h"
#include "game/features/store/managers/StoreFactory.h"
#include "game/features/store/view/StoreItemView.h"
#include "game/features/store/windows/StoreComponentTypes.h"
#include "game/features/store/windows/StoreWindow.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIComponentTypes.h"
#include "support/SourceDirectory.h"
#include "support/game/RewardsWorld.h"

namespace Support::Game {

// The store window's templates as the program loads them: the files under assets/
// read with the UI's and the store's component types.
class StoreTemplates {
public:
    static constexpr std::string_view STORE_WINDOW_PATH = "windows/StoreWindow.json";

    StoreTemplates() {
        Platform::UI::RegisterUIComponentTypes(types);
        Store::Windows::RegisterComponentTypes(types,
                                               [this](std::string_view path) { return loader.Load(path); });
    }

    Platform::ObjectTemplate StoreWindow() { return *loader.Load(STORE_WINDOW_PATH); }

    Platform::ComponentTypes types;
    Platform::TemplateLoader loader{Testing::SourceDirectory() / "assets", types};
};

// An ad manager over a scripted network whose rewarded video is loaded, with the
// queue its reports arrive through.
struct AdsWorld {
    AdsWorld() { network->SetLoaded(Platform::AdTypeFlags::All, true); }

    Platform::MainThreadQueue queue;
    std::shared_ptr<Platform::ScriptedAdNetwork> network = std::make_shared<Platform::ScriptedAdNetwork>();
    Modules::Ads::AdsManager adsManager{
        std::make_shared<const Modules::Ads::AdsSettings>(true, false, Modules::Ads::ALL_AD_TYPES,
                                                          Platform::AdLogLevel::None, "test-app-key"),
        network, queue};
};

// The store over a started wallet (RewardsWorld: 0 coins, 0 experience, 5 of 10
// energy): its window from the shipped templates under a windows container in
// `scene`, the window controller, the factory and the ads. Cards are made one by one
// with MakeCard, as the store's builder makes them.
class StoreWorld {
public:
    explicit StoreWorld(Platform::Scene& scene,
                        Player::Configs::PlayerRemoteInfo remoteInfo = SomePlayerRemote())
        : rewards(std::move(remoteInfo)),
          container(scene.CreateObject("Windows").AddComponent<Modules::UI::Windows::WindowsContainer>()),
          settings(std::vector<Platform::ObjectTemplate>{templates.StoreWindow()}),
          windowsManager(container, settings),
          windowController(windowsManager) {}

    Store::Windows::StoreWindow& Window() { return *windowController.Window(); }

    // A card and its controller for `item`, which must outlive them; null when the
    // item cannot be modelled.
    Store::Controllers::StoreItemController* MakeCard(const Store::Configs::StoreItemRemoteInfo& item) {
        std::shared_ptr<Store::Models::StoreItemModel> model;
        std::string error;
        if (!factory.TryCreateStoreModel(item, model, error)) {
            return nullptr;
        }
        Store::View::StoreItemView* view = Window().CreateStoreItemView();
        cards.push_back(view);
        controllers.push_back(std::make_unique<Store::Controllers::StoreItemController>(
            ads.adsManager, rewards.manager, std::move(model), *view, rewards.playerManager));
        return controllers.back().get();
    }

    RewardsWorld rewards;
    AdsWorld ads;
    StoreTemplates templates;
    Modules::UI::Windows::WindowsContainer& container;
    Modules::UI::Windows::WindowsSettings settings;
    Modules::UI::Windows::WindowsManager windowsManager;
    Store::Controllers::StoreWindowController windowController;
    Store::Managers::StoreFactory factory{rewards.factory, rewards.player.currencyFactory};
    std::vector<Store::View::StoreItemView*> cards;
    std::vector<std::unique_ptr<Store::Controllers::StoreItemController>> controllers;
};

// A store item, for tests.
inline Store::Configs::StoreItemRemoteInfo StoreItem(
    std::string label, Items::Currency::Data::CurrencyData price,
    std::vector<std::shared_ptr<Rewards::Configs::RewardData>> rewards, bool isAds = false) {
    Store::Configs::StoreItemRemoteInfo item;
    item.label = std::move(label);
    item.isAds = isAds;
    item.currency = price;
    for (auto& reward : rewards) {
        item.rewards.emplace_back(std::move(reward));
    }
    return item;
}

}  // namespace Support::Game
