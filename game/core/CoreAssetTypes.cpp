/*
 * Ties four settings asset classes to their type tags, each with a reader that fills an asset from
 * its JSON. Currency settings are parsed by ReadAsset, the player and modifications settings share
 * a reader that ignores its input, and the links settings are registered by their own function.
 */
#include "game/core/CoreAssetTypes.h"

#include <string>

#include "game/core/common/configs/LinksConfigurationSO.h"
#include "game/core/items/CurrencyConfigurationSO.h"
#include "game/core/modifications/ModificationsConfigurationSO.h"
#include "game/core/player/configs/PlayerConfigurationSO.h"

namespace Game {

namespace {

// Assets without settings of their own read nothing.
template <class T>
Platform::AssetTypes::Reader<T> ReadNothing() {
    // Members that a file does hold for such an asset raise no error here and leave the asset
    // unchanged.
    return [](const nlohmann::ordered_json&, T&, Platform::AssetLoader&) {};
}

}  // namespace

void RegisterCoreAssetTypes(Platform::AssetTypes& types) {
    using Items::Currency::Configs::CurrencyConfigurationSO;
    types.Register<CurrencyConfigurationSO>(
        std::string(CurrencyConfigurationSO::TYPE_TAG),
        [](const nlohmann::ordered_json& data, CurrencyConfigurationSO& asset, Platform::AssetLoader&) {
            ReadAsset(data, asset);
        });
    types.Register<Player::Configs::PlayerConfigurationSO>(
        std::string(Player::Configs::PlayerConfigurationSO::TYPE_TAG),
        ReadNothing<Player::Configs::PlayerConfigurationSO>());
    types.Register<Modifications::Configs::ModificationsConfigurationSO>(
        std::string(Modifications::Configs::ModificationsConfigurationSO::TYPE_TAG),
        ReadNothing<Modifications::Configs::ModificationsConfigurationSO>());
    // The links reader is kept beside its class, so a change to its stored members needs no edit
    // here.
    Common::Configs::RegisterLinksAssetType(types);
}

}  // namespace Game
