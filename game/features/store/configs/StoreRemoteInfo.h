#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/services/remote/AddToRemoteAttribute.h"
#include "game/core/common/keys/RemoteKeys.h"
#include "game/core/items/CurrencyData.h"
#include "game/features/rewards/configs/RewardEntry.h"
#include "platform/serialization/Field.h"

namespace Store::Configs {

// One item of the store: the card's text, its price (or a rewarded video instead
// of a price) and the rewards it grants, in the order they are applied. Stored as
// {"label", "isAds", "currency": {"key", "value"}, "rewards": [reward or null, ...]}.
struct StoreItemRemoteInfo {
    std::string label;                             // the card's description; may span lines
    bool isAds = false;                            // obtained by watching a rewarded video instead of paying
    Items::Currency::Data::CurrencyData currency;  // the price: its currency and amount
    std::vector<Rewards::Configs::RewardEntry> rewards;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"label", &StoreItemRemoteInfo::label},
                          Field{"isAds", &StoreItemRemoteInfo::isAds},
                          Field{"currency", &StoreItemRemoteInfo::currency},
                          Field{"rewards", &StoreItemRemoteInfo::rewards}};
    }
};

// The store's remote settings: the items, in card order.
struct StoreRemoteInfo {
    static constexpr Modules::Remote::Attributes::AddToRemoteAttribute addToRemote{
        Common::Keys::RemoteKeys::STORE_REMOTE_KEY};
    // The tag that names the record's class in the remote library.
    static constexpr std::string_view TYPE_TAG = "StoreRemoteInfo";

    std::vector<StoreItemRemoteInfo> items;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"items", &StoreRemoteInfo::items}};
    }
};

}  // namespace Store::Configs
