/*
 * Defines sample records that together cover the shapes a serializer has to handle: scalars,
 * enums, optionals, nested records, lists and pointers to a polymorphic base. A record describes
 * itself either through a static Fields() tuple pairing JSON names with member pointers, or
 * through to_json and from_json functions found by argument-dependent lookup. Task entries add a
 * list of named subtypes, so that a base pointer can stand for a derived class. Because owning
 * pointers compare by address, the functions at the end compare such records by content.
 */
#pragma once

// Records shaped like the game's saved records, for the serialization tests
// and the fuzz target. Key and Resource bring their own nlohmann conversions,
// as the framework's value types do; the rest list their fields.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/EnumInfo.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/Polymorphic.h"

namespace Samples {

using Platform::Serialization::Field;
using Platform::Serialization::Json;
using Platform::Serialization::Subtype;

struct Key {
    int id = 0;
    int value = 0;
    bool operator==(const Key&) const = default;
};

// Must stay in the same namespace as Key, or argument-dependent lookup will not find it. Key{3, 7}
// becomes {"id": 3, "value": 7}.
inline void to_json(Json& json, const Key& key) {
    json = Json{{"id", key.id}, {"value", key.value}};
}
inline void from_json(const Json& json, Key& key) {
    Platform::Serialization::ReadMember(json, "id", key.id);
    Platform::Serialization::ReadMember(json, "value", key.value);
}

// Both members share T: ResourceData holds a float resource, FillTaskData an int one.
template <class T>
struct Resource {
    T value{};
    T max{};
    bool operator==(const Resource&) const = default;
};

// T is deduced from the resource argument, so this one pair of functions serves each
// instantiation.
template <class T>
void to_json(Json& json, const Resource<T>& resource) {
    json = Json{{"value", resource.value}, {"max", resource.max}};
}
template <class T>
void from_json(const Json& json, Resource<T>& resource) {
    Platform::Serialization::ReadMember(json, "value", resource.value);
    Platform::Serialization::ReadMember(json, "max", resource.max);
}

// A value type whose conversions use the general library alone.
struct Range {
    float min = 0;
    float max = 0;
    bool operator==(const Range&) const = default;
};
inline void to_json(Json& json, const Range& range) {
    json = Json{{"min", range.min}, {"max", range.max}};
}
inline void from_json(const Json& json, Range& range) {
    // at() throws when the name is absent, so both members are required. If only "max" is missing,
    // range.min has already been overwritten by then.
    json.at("min").get_to(range.min);
    json.at("max").get_to(range.max);
}

struct CurrencyData {
    Key key;
    float value = 0;
    // Floats are compared exactly, without a tolerance, so a record holding NaN is not equal even
    // to itself.
    bool operator==(const CurrencyData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"key", &CurrencyData::key}, Field{"value", &CurrencyData::value}};
    }
};

struct ResourceData {
    Key key;
    Resource<float> amount;
    bool operator==(const ResourceData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"key", &ResourceData::key}, Field{"amount", &ResourceData::amount}};
    }
};

struct PlayerData {
    std::string nickname;
    int level = 0;
    std::vector<CurrencyData> currencies;
    std::vector<ResourceData> resources;
    // Lists are equal only with the same length and the same order of elements.
    bool operator==(const PlayerData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"nickname", &PlayerData::nickname}, Field{"level", &PlayerData::level},
                          Field{"currencies", &PlayerData::currencies},
                          Field{"resources", &PlayerData::resources}};
    }
};

struct GameData {
    std::int64_t lastExit = 0;
    bool operator==(const GameData&) const = default;
    // Even a single field is wrapped in a tuple, so the result has the same form as in the larger
    // records.
    static constexpr auto Fields() { return std::tuple{Field{"lastExit", &GameData::lastExit}}; }
};

enum class TaskState { None = 0, InProgress = 1, Done = 2, Claimed = 3 };

}  // namespace Samples

// A specialization has to be declared in a namespace enclosing Platform, which is why Samples is
// closed above and reopened below. The array lists its members by hand, so a new enumerator needs
// its own entry.
template <>
struct Platform::EnumInfo<Samples::TaskState> {
    using E = Samples::TaskState;
    static constexpr std::array members{EnumMember<E>{E::None, "None"},
                                        EnumMember<E>{E::InProgress, "InProgress"},
                                        EnumMember<E>{E::Done, "Done"}, EnumMember<E>{E::Claimed, "Claimed"}};
};

namespace Samples {

struct TaskData {
    // Lets a derived task be deleted through a TaskData pointer, and makes the class polymorphic,
    // which typeid and dynamic_cast in SameTask() rely on.
    virtual ~TaskData() = default;
    std::string guid;
    bool isClaimed = false;
    static constexpr auto Fields() {
        return std::tuple{Field{"guid", &TaskData::guid}, Field{"isClaimed", &TaskData::isClaimed}};
    }
};

struct FillTaskData : TaskData {
    Resource<int> progress;
    // Hides the base's Fields() rather than overriding it, since static functions are not virtual;
    // the exact class must be known to get the full list. The order here is guid, isClaimed,
    // progress.
    static constexpr auto Fields() {
        return std::tuple_cat(TaskData::Fields(), std::tuple{Field{"progress", &FillTaskData::progress}});
    }
};

struct SimpleTaskData : TaskData {
    bool isDone = false;
    static constexpr auto Fields() {
        return std::tuple_cat(TaskData::Fields(), std::tuple{Field{"isDone", &SimpleTaskData::isDone}});
    }
};

// Derives from a listed subtype without being listed itself.
struct UnlistedTaskData : SimpleTaskData {};

// The type_identity argument is only a tag: it selects the base class without needing an object,
// and its template argument lets lookup find this function in Samples.
constexpr auto PolymorphicSubtypes(std::type_identity<TaskData>) {
    return std::tuple{Subtype<FillTaskData>{"FillTaskData"}, Subtype<SimpleTaskData>{"SimpleTaskData"}};
}

// The unique_ptr elements make this record movable but not copyable.
struct TasksData {
    std::vector<std::unique_ptr<TaskData>> taskDatas;
    static constexpr auto Fields() { return std::tuple{Field{"taskDatas", &TasksData::taskDatas}}; }
};

// One member of every kind the kit carries.
struct EveryKind {
    std::string text;
    bool flag = false;
    // The integers differ in width and sign, so their limits do too: tiny spans -128 to 127, while
    // huge reaches beyond the largest value wide can hold.
    std::int8_t tiny = 0;
    std::uint16_t small = 0;
    int number = 0;
    unsigned count = 0;
    std::int64_t wide = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    TaskState state = TaskState::None;
    std::optional<int> maybe;
    Key key;
    Resource<float> energy;
    Range spread;
    PlayerData player;
    std::vector<std::vector<int>> grid;
    std::vector<std::unique_ptr<TaskData>> tasks;
    std::shared_ptr<TaskData> shared;
    // A new member has to be added here and in SameEveryKind(), or it is left out of the field
    // list or the comparison.
    static constexpr auto Fields() {
        return std::tuple{Field{"text", &EveryKind::text},     Field{"flag", &EveryKind::flag},
                          Field{"tiny", &EveryKind::tiny},     Field{"small", &EveryKind::small},
                          Field{"number", &EveryKind::number}, Field{"count", &EveryKind::count},
                          Field{"wide", &EveryKind::wide},     Field{"huge", &EveryKind::huge},
                          Field{"ratio", &EveryKind::ratio},   Field{"precise", &EveryKind::precise},
                          Field{"state", &EveryKind::state},   Field{"maybe", &EveryKind::maybe},
                          Field{"key", &EveryKind::key},       Field{"energy", &EveryKind::energy},
                          Field{"spread", &EveryKind::spread}, Field{"player", &EveryKind::player},
                          Field{"grid", &EveryKind::grid},     Field{"tasks", &EveryKind::tasks},
                          Field{"shared", &EveryKind::shared}};
    }
};

// Structural equality of task entries: same exact class, same fields.
inline bool SameTask(const TaskData* a, const TaskData* b) {
    // Two nulls are equal, and a null never equals an entry. This comes first because the lines
    // below dereference both pointers.
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    // typeid compares the dynamic classes, so an UnlistedTaskData differs from a SimpleTaskData
    // with identical fields. It also justifies the static_casts of b below, where only a is
    // tested.
    if (typeid(*a) != typeid(*b) || a->guid != b->guid || a->isClaimed != b->isClaimed) {
        return false;
    }
    if (const auto* fill = dynamic_cast<const FillTaskData*>(a)) {
        return fill->progress == static_cast<const FillTaskData*>(b)->progress;
    }
    // Matches UnlistedTaskData as well, since it derives from SimpleTaskData.
    if (const auto* simple = dynamic_cast<const SimpleTaskData*>(a)) {
        return simple->isDone == static_cast<const SimpleTaskData*>(b)->isDone;
    }
    // Reached by a plain TaskData, whose two fields have already been compared.
    return true;
}

template <class Pointers>
bool SameTasks(const Pointers& a, const Pointers& b) {
    // Equal sizes keep b[i] in range in the loop, which pairs entries by position.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameTask(a[i].get(), b[i].get())) {
            return false;
        }
    }
    return true;
}

// An empty maybe equals another empty one but not one holding 0. The task pointers go through
// SameTask(), so separately allocated entries with equal content match.
inline bool SameEveryKind(const EveryKind& a, const EveryKind& b) {
    return a.text == b.text && a.flag == b.flag && a.tiny == b.tiny && a.small == b.small &&
           a.number == b.number && a.count == b.count && a.wide == b.wide && a.huge == b.huge &&
           a.ratio == b.ratio && a.precise == b.precise && a.state == b.state && a.maybe == b.maybe &&
           a.key == b.key && a.energy == b.energy && a.spread == b.spread && a.player == b.player &&
           a.grid == b.grid && SameTasks(a.tasks, b.tasks) && SameTask(a.shared.get(), b.shared.get());
}

}  // namespace Samples
