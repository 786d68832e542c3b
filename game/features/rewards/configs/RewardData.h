#pragma once

#include <memory>
#include <tuple>
#include <type_traits>

#include "game/core/items/CurrencyData.h"
#include "game/core/items/ResourceData.h"
#include "game/core/modifications/ModificationData.h"
#include "game/features/rewards/configs/ResourceRewardType.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/Polymorphic.h"

namespace Rewards::Configs {

// A configured reward, as remote records carry it. Records hold rewards
// polymorphically; each entry keeps its own class, written under its "$type" tag.
class RewardData {
public:
    virtual ~RewardData() = 0;

protected:
    RewardData() = default;
    RewardData(const RewardData&) = default;
    RewardData& operator=(const RewardData&) = default;
};

inline RewardData::~RewardData() = default;

// An amount of a currency. Stored as {"$type": "CurrencyRewardData", "currencyData": {"key", "value"}}.
class CurrencyRewardData : public RewardData {
public:
    Items::Currency::Data::CurrencyData currencyData;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"currencyData", &CurrencyRewardData::currencyData}};
    }
};

// A refill or an enlargement of a resource. Stored as
// {"$type": "ResourceRewardData", "type": 0|1|2, "resourceData": {"key", "amount": {"value", "max"}}}.
class ResourceRewardData : public RewardData {
public:
    ResourceRewardType type = ResourceRewardType::None;
    Items::Currency::Data::ResourceData resourceData;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"type", &ResourceRewardData::type},
                          Field{"resourceData", &ResourceRewardData::resourceData}};
    }
};

// A modification (a boost). Stored as {"$type": "ModificationRewardData", "modification": {...} or null}.
class ModificationRewardData : public RewardData {
public:
    std::shared_ptr<Modifications::Configs::ModificationData> modification;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"modification", &ModificationRewardData::modification}};
    }
};

// Every class that may stand where a RewardData is held.
constexpr auto PolymorphicSubtypes(std::type_identity<RewardData>) {
    using Platform::Serialization::Subtype;
    return std::tuple{Subtype<CurrencyRewardData>{"CurrencyRewardData"},
                      Subtype<ResourceRewardData>{"ResourceRewardData"},
                      Subtype<ModificationRewardData>{"ModificationRewardData"}};
}

}  // namespace Rewards::Configs
