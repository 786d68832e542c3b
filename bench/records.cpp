// Saving and loading the game's player record (the framework's Key and
// Resource inside) through the whole stored-entry path (engine JSON, UTF-16LE,
// Base64, the in-memory preferences store) under its save key, and the same
// record through the general library alone, side by side.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/core/common/keys/SaveKeys.h"
#include "game/core/player/data/PlayerData.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/serialization/ByteCode.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"

namespace {

using namespace Platform::Serialization;

using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Player::Data::PlayerData;

PlayerData SamplePlayer() {
    PlayerData player;
    player.nickname = "Zo\xC3\xAB the miner";
    player.level = 42;
    player.currencies = {{{0, 0}, 125034.5f}, {{0, 1}, 9876.25f}, {{0, 2}, 17.0f}};
    player.resources = {{{1, 0}, {73.5f, 100.0f}}};
    return player;
}

// The general library on its own: unchecked conversions written by hand.
Json PlainDocument(const PlayerData& player) {
    Json currencies = Json::array();
    for (const auto& currency : player.currencies) {
        currencies.push_back(
            {{"key", {{"id", currency.key.id}, {"value", currency.key.value}}}, {"value", currency.value}});
    }
    Json resources = Json::array();
    for (const auto& resource : player.resources) {
        resources.push_back({{"key", {{"id", resource.key.id}, {"value", resource.key.value}}},
                             {"amount", {{"value", resource.amount.value}, {"max", resource.amount.max}}}});
    }
    return {{"nickname", player.nickname},
            {"level", player.level},
            {"currencies", currencies},
            {"resources", resources}};
}

PlayerData PlainRecord(const Json& json) {
    PlayerData player;
    json.at("nickname").get_to(player.nickname);
    json.at("level").get_to(player.level);
    for (const auto& entry : json.at("currencies")) {
        CurrencyData currency;
        entry.at("key").at("id").get_to(currency.key.id);
        entry.at("key").at("value").get_to(currency.key.value);
        entry.at("value").get_to(currency.value);
        player.currencies.push_back(currency);
    }
    for (const auto& entry : json.at("resources")) {
        ResourceData resource;
        entry.at("key").at("id").get_to(resource.key.id);
        entry.at("key").at("value").get_to(resource.key.value);
        entry.at("amount").at("value").get_to(resource.amount.value);
        entry.at("amount").at("max").get_to(resource.amount.max);
        player.resources.push_back(resource);
    }
    return player;
}

constexpr std::string_view saveKey = Common::Keys::SaveKeys::PLAYER_DATA_SAVE_KEY;

void SaveEngineWrapped(benchmark::State& state) {
    Platform::MemoryPreferences prefs;
    const PlayerData player = SamplePlayer();
    for (auto _ : state) {
        prefs.SetString(saveKey, EncodeByteCode(WriteEngineJson(player)));
    }
    state.counters["entry_bytes"] = static_cast<double>(prefs.GetString(saveKey).size());
}
BENCHMARK(SaveEngineWrapped);

void LoadWrapped(benchmark::State& state) {
    Platform::MemoryPreferences prefs;
    prefs.SetString(saveKey, EncodeByteCode(WriteEngineJson(SamplePlayer())));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseJson<PlayerData>(DecodeByteCode(prefs.GetString(saveKey))));
    }
}
BENCHMARK(LoadWrapped);

void SaveGeneralWrapped(benchmark::State& state) {
    Platform::MemoryPreferences prefs;
    const PlayerData player = SamplePlayer();
    for (auto _ : state) {
        prefs.SetString(saveKey, EncodeByteCode(WriteGeneralJson(player)));
    }
}
BENCHMARK(SaveGeneralWrapped);

void SaveEnginePlain(benchmark::State& state) {
    Platform::MemoryPreferences prefs;
    const PlayerData player = SamplePlayer();
    for (auto _ : state) {
        prefs.SetString(saveKey, WriteEngineJson(player));
    }
    state.counters["entry_bytes"] = static_cast<double>(prefs.GetString(saveKey).size());
}
BENCHMARK(SaveEnginePlain);

void LoadPlain(benchmark::State& state) {
    Platform::MemoryPreferences prefs;
    prefs.SetString(saveKey, WriteEngineJson(SamplePlayer()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseJson<PlayerData>(prefs.GetString(saveKey)));
    }
}
BENCHMARK(LoadPlain);

void LibraryDump(benchmark::State& state) {
    const PlayerData player = SamplePlayer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainDocument(player).dump());
    }
}
BENCHMARK(LibraryDump);

void LibraryParse(benchmark::State& state) {
    const std::string text = PlainDocument(SamplePlayer()).dump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainRecord(Json::parse(text)));
    }
}
BENCHMARK(LibraryParse);

}  // namespace
