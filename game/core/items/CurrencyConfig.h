#pragma once

#include <string>
#include <tuple>

#include "platform/serialization/Field.h"

namespace Items::Currency::Configs {

// How one currency or resource is shown. Stored as {"emojiTag", "icon"}.
struct CurrencyConfig {
    std::string emojiTag;  // The inline rich-text tag of the item; shown nowhere yet.
    std::string icon;      // The sprite shown for the item by the alerts, rewards and screens.

    friend bool operator==(const CurrencyConfig&, const CurrencyConfig&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"emojiTag", &CurrencyConfig::emojiTag}, Field{"icon", &CurrencyConfig::icon}};
    }
};

}  // namespace Items::Currency::Configs
