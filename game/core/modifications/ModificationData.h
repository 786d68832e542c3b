#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "game/core/items/CurrencyData.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/Polymorphic.h"

namespace Modifications::Configs {

// A configured change that a reward can carry. Records hold it polymorphically; each
// entry keeps its own class, written under its "$type" tag.
class ModificationData {
public:
    virtual ~ModificationData() = 0;

protected:
    ModificationData() = default;
    ModificationData(const ModificationData&) = default;
    ModificationData& operator=(const ModificationData&) = default;
};

inline ModificationData::~ModificationData() = default;

// A boost: a list of currency amounts. Stored as {"$type": "BoostModificationData", "currencyData": [...]}.
class BoostModificationData : public ModificationData {
public:
    std::vector<Items::Currency::Data::CurrencyData> currencyData;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"currencyData", &BoostModificationData::currencyData}};
    }
};

// Every class that may stand where a ModificationData is held.
constexpr auto PolymorphicSubtypes(std::type_identity<ModificationData>) {
    using Platform::Serialization::Subtype;
    return std::tuple{Subtype<BoostModificationData>{"BoostModificationData"}};
}

}  // namespace Modifications::Configs
