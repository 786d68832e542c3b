// Saving and loading the game's player record (the framework's Key and
// Resource inside) through the whole stored-entry path (engine JSON, UTF-16LE,
// Base64, the in-memory preferences store) under its save key, and the same
// record through the general library alone, side by side. Then the pieces of
// one save as a paid tap makes it (the player record and the tasks record,
// each through DataManager::Save): the JSON text, its wrapping, the whole save.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/data/DataManager.h"
#include "game/core/common/keys/SaveKeys.h"
#include "game/core/player/data/PlayerData.h"
#include "game/features/tasks/data/TasksData.h"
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

// The tasks record of the game's four tasks: three counted, one done or not.
Tasks::Data::TasksData SampleTasks() {
    using Tasks::Data::FillTaskData;
    using Tasks::Data::SimpleTaskData;
    Tasks::Data::TasksData tasks;
    tasks.taskDatas.push_back(std::make_shared<FillTaskData>("5b1f0a52-8c3e-4d71-9a0e-2f6c4b8d1e01", 100));
    tasks.taskDatas.push_back(std::make_shared<FillTaskData>("0c7e9d43-1a2b-4f5c-8e6d-7a9b0c1d2e02", 1000));
    tasks.taskDatas.push_back(std::make_shared<FillTaskData>("9e4d2c1b-3f5a-4b6c-9d8e-1f2a3b4c5d03", 2));
    tasks.taskDatas.push_back(std::make_shared<SimpleTaskData>("7a6b5c4d-2e1f-4a3b-8c9d-0e1f2a3b4c04"));
    return tasks;
}

// A record's JSON text into a buffer kept from one save to the next.
template <class Record>
void WriteRecordJson(benchmark::State& state, const Record& record) {
    std::string json;
    for (auto _ : state) {
        WriteEngineJson(record, json);
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK_CAPTURE(WriteRecordJson, player, SamplePlayer());
BENCHMARK_CAPTURE(WriteRecordJson, tasks, SampleTasks());

// The wrapping of a record's JSON text into a kept buffer.
template <class Record>
void WrapRecordJson(benchmark::State& state, const Record& record) {
    const std::string json = WriteEngineJson(record);
    std::string entry;
    for (auto _ : state) {
        EncodeByteCode(json, entry);
        benchmark::DoNotOptimize(entry.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK_CAPTURE(WrapRecordJson, player, SamplePlayer());
BENCHMARK_CAPTURE(WrapRecordJson, tasks, SampleTasks());

// One whole save of a record, as the game makes it on each wallet change.
template <class Record>
void SaveRecordThroughDataManager(benchmark::State& state, const Record& record) {
    Platform::MemoryPreferences prefs;
    Modules::Data::Managers::DataManager data(std::make_shared<const Modules::Data::Settings::DataSettings>(),
                                              prefs);
    for (auto _ : state) {
        data.Save(saveKey, record);
    }
}
BENCHMARK_CAPTURE(SaveRecordThroughDataManager, player, SamplePlayer());
BENCHMARK_CAPTURE(SaveRecordThroughDataManager, tasks, SampleTasks());

}  // namespace
