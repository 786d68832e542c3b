// Feeds arbitrary bytes as a stored entry through the whole load path, in
// both stored forms: Base64 -> UTF-16LE -> JSON -> record, and JSON -> record.
// Only the kit's typed errors may come out. Whatever loads must write again
// with both writers and load back equal.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/serialization/ByteCode.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"
#include "support/serialization/SampleRecords.h"

namespace {

using namespace Platform::Serialization;
using namespace Samples;

// A save with nested records and lists, 64-bit and small integers, an
// enumeration and polymorphic entries, held alone and in lists.
struct FuzzedSave {
    PlayerData player;
    GameData game;
    TasksData tasks;
    std::vector<std::vector<CurrencyData>> shelves;
    std::shared_ptr<TaskData> current;
    TaskState state = TaskState::None;
    std::optional<std::vector<std::uint64_t>> counters;
    std::vector<std::int8_t> small;
    double precise = 0;
    static constexpr auto Fields() {
        return std::tuple{Field{"player", &FuzzedSave::player},     Field{"game", &FuzzedSave::game},
                          Field{"tasks", &FuzzedSave::tasks},       Field{"shelves", &FuzzedSave::shelves},
                          Field{"current", &FuzzedSave::current},   Field{"state", &FuzzedSave::state},
                          Field{"counters", &FuzzedSave::counters}, Field{"small", &FuzzedSave::small},
                          Field{"precise", &FuzzedSave::precise}};
    }
};

bool Same(const FuzzedSave& a, const FuzzedSave& b) {
    return a.player == b.player && a.game == b.game && SameTasks(a.tasks.taskDatas, b.tasks.taskDatas) &&
           a.shelves == b.shelves && SameTask(a.current.get(), b.current.get()) && a.state == b.state &&
           a.counters == b.counters && a.small == b.small && a.precise == b.precise;
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void LoadAndRewrite(std::string_view json) {
    FuzzedSave loaded;
    try {
        loaded = ParseJson<FuzzedSave>(json);
    } catch (const ReadError&) {
        return;
    }
    // A record that loaded holds only what the writers accept: no WriteError.
    for (const std::string& text :
         {WriteEngineJson(loaded), WriteGeneralJson(loaded), WriteGeneralJson(loaded, 1)}) {
        Require(Same(ParseJson<FuzzedSave>(text), loaded));
        Require(DecodeByteCode(EncodeByteCode(text)) == text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    try {
        const std::string json = DecodeByteCode(entry);
        // Unwrapping is exact: canonical Base64 of well-formed UTF-16LE only.
        Require(EncodeByteCode(json) == entry);
        LoadAndRewrite(json);
    } catch (const EncodingError&) {
    }
    LoadAndRewrite(entry);
    return 0;
}
