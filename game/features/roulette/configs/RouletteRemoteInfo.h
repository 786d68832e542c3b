#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/core/common/Key.h"
#include "framework/core/common/Range.h"
#include "framework/services/remote/AddToRemoteAttribute.h"
#include "game/core/common/keys/RemoteKeys.h"
#include "platform/serialization/Field.h"

namespace Roulette::Configs {

// One prize range a slot can draw its amount from. Stored as {"dropChance", "range"}.
struct RouletteCurrencyConfig {
    float dropChance = 0.0f;  // An editor hint between 0 and 1; the draw does not read it.
    Modules::Common::Range range;

    friend bool operator==(const RouletteCurrencyConfig&, const RouletteCurrencyConfig&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"dropChance", &RouletteCurrencyConfig::dropChance},
                          Field{"range", &RouletteCurrencyConfig::range}};
    }
};

// The prize wheel's remote settings: the prize ranges, the currencies a prize can be
// in, and the spin counts that bring adverts. Every value comes from the defaults.
struct RouletteRemoteInfo {
    static constexpr Modules::Remote::Attributes::AddToRemoteAttribute addToRemote{
        Common::Keys::RemoteKeys::ROULETTE_REMOTE_KEY};
    // The tag that names the record's class in the remote library.
    static constexpr std::string_view TYPE_TAG = "RouletteRemoteInfo";

    std::vector<RouletteCurrencyConfig> rouletteCurrencyConfigs;
    std::vector<Modules::Common::Key> availableMemes;  // Not read by the game.
    std::vector<Modules::Common::Key> availableCurrency;
    // An interstitial follows every spin whose new count is a multiple of it; 0: never.
    std::int32_t spinCountToShowInterstitial = 0;
    // From this count of completed spins on, every spin needs a rewarded video.
    std::int32_t spinCountToSetRewarded = 0;
    Modules::Common::Key spinSoundKey;  // Not read by the game.

    friend bool operator==(const RouletteRemoteInfo&, const RouletteRemoteInfo&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{
            Field{"rouletteCurrencyConfigs", &RouletteRemoteInfo::rouletteCurrencyConfigs},
            Field{"availableMemes", &RouletteRemoteInfo::availableMemes},
            Field{"availableCurrency", &RouletteRemoteInfo::availableCurrency},
            Field{"spinCountToShowInterstitial", &RouletteRemoteInfo::spinCountToShowInterstitial},
            Field{"spinCountToSetRewarded", &RouletteRemoteInfo::spinCountToSetRewarded},
            Field{"spinSoundKey", &RouletteRemoteInfo::spinSoundKey}};
    }
};

}  // namespace Roulette::Configs
