#pragma once

#include <tuple>

#include "framework/core/common/Key.h"
#include "platform/serialization/Field.h"

namespace Items::Currency::Data {

// An amount of one currency, as saved and remote records, costs, gains, rewards,
// recipes and boosts carry it. Stored as {"key": {"id", "value"}, "value"}.
struct CurrencyData {
    Modules::Common::Key key;
    float value = 0.0f;  // The amount.

    CurrencyData() = default;
    CurrencyData(Modules::Common::Key currency, float amount) : key(currency), value(amount) {}

    friend bool operator==(const CurrencyData&, const CurrencyData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"key", &CurrencyData::key}, Field{"value", &CurrencyData::value}};
    }
};

}  // namespace Items::Currency::Data
