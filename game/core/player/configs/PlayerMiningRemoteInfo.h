#pragma once

#include <tuple>
#include <vector>

#include "game/core/items/CurrencyData.h"
#include "game/core/items/ResourceData.h"
#include "platform/serialization/Field.h"

namespace Player::Configs {

// One mining recipe, run once a second: what it consumes (whole amounts) and what it
// produces when everything could be paid.
struct PlayerMiningRemoteInfo {
    std::vector<Items::Currency::Data::ResourceData> resourcesToRemove;
    std::vector<Items::Currency::Data::CurrencyData> currenciesToRemove;
    std::vector<Items::Currency::Data::ResourceData> resourcesToAdd;
    std::vector<Items::Currency::Data::CurrencyData> currenciesToAdd;

    friend bool operator==(const PlayerMiningRemoteInfo&, const PlayerMiningRemoteInfo&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"resourcesToRemove", &PlayerMiningRemoteInfo::resourcesToRemove},
                          Field{"currenciesToRemove", &PlayerMiningRemoteInfo::currenciesToRemove},
                          Field{"resourcesToAdd", &PlayerMiningRemoteInfo::resourcesToAdd},
                          Field{"currenciesToAdd", &PlayerMiningRemoteInfo::currenciesToAdd}};
    }
};

}  // namespace Player::Configs
