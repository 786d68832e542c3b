/*
 * Turns the members of one JSON component entry into typed values, or throws an error that names
 * the component, object and field. The getters go through Member, which notes each name asked for,
 * so RejectUnknown gives a true answer only after all of them have run. Links take two steps:
 * LinkPath reads the text at once, and Resolver looks the object up when the tree is built. The
 * template file's name comes from a per-thread chain of scopes and is copied at construction, so
 * those later errors can still give it.
 */
#include "platform/assets/ComponentFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/engine/ObjectPath.h"

namespace Platform {

using Serialization::Json;

namespace {

// Head of this thread's chain of live scopes, linked through outer_; null outside any scope.
thread_local const ComponentSourceScope* innermostSource = nullptr;

}  // namespace

ComponentSourceScope::ComponentSourceScope(std::string file)
    : file_(std::move(file)), outer_(innermostSource) {
    innermostSource = this;
}

// Scopes must end in the reverse order of their creation. If an outer one ended first, the inner
// one would later put back a pointer to a dead scope.
ComponentSourceScope::~ComponentSourceScope() {
    innermostSource = outer_;
}

// Inside a scope the reference is to that scope's own string and dies with it, so a caller that
// needs the name for longer must copy it, as the ComponentFields constructor does.
const std::string& ComponentSourceScope::Current() {
    static const std::string none;
    return innermostSource != nullptr ? innermostSource->file_ : none;
}

ComponentFields::ComponentFields(GameObject& object, const Json& data, std::string_view tag)
    : object_(object), data_(data), tag_(tag), source_(ComponentSourceScope::Current()) {
    // Every entry carries "type", which no getter needs to ask for; without this RejectUnknown
    // would refuse it. RejectUnknown also relies on it being first in the list.
    known_.emplace_back("type");
}

std::string ComponentFields::Describe(std::string_view tag, const GameObject& object,
                                      std::string_view field) {
    return "component \"" + std::string(tag) + "\" on \"" + ObjectPathOf(object) + "\": \"" +
           std::string(field) + "\"";
}

// Adds no file name, unlike the errors raised for links after the build, which put source_ in
// front.
void ComponentFields::Fail(std::string_view name, const std::string& reason) const {
    throw ComponentDataError(Describe(tag_, object_, name) + " " + reason);
}

// The name is recorded before the lookup, so a field that is missing from this entry still appears
// among the known ones. The pointer returned leads into data_ and lasts only as long as that JSON
// does.
const Json* ComponentFields::Member(std::string_view name) {
    if (std::ranges::find(known_, name) == known_.end()) {
        known_.emplace_back(name);
    }
    if (!data_.is_object()) {
        return nullptr;
    }
    const auto found = data_.find(name);
    return found == data_.end() ? nullptr : &*found;
}

std::optional<bool> ComponentFields::Bool(std::string_view name) {
    const Json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (!member->is_boolean()) {
        Fail(name, "must be true or false");
    }
    return member->get<bool>();
}

float ComponentFields::NumberIn(const Json& value, std::string_view what) const {
    if (!value.is_number()) {
        Fail(what, "must be a number");
    }
    // The check follows the narrowing because a number such as 1e300 is finite as a double but
    // does not fit a float.
    const auto number = static_cast<float>(value.get<double>());
    if (!std::isfinite(number)) {
        Fail(what, "must be a finite number");
    }
    return number;
}

std::optional<float> ComponentFields::Float(std::string_view name) {
    const Json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    return NumberIn(*member, name);
}

std::optional<int> ComponentFields::Int(std::string_view name) {
    const Json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (!member->is_number_integer()) {
        Fail(name, "must be a whole number");
    }
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would turn into -1 and pass. A number written as 1.0 is stored as floating point and
    // was already refused above.
    const bool inRange = member->is_number_unsigned()
                             ? member->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                             : member->get<std::int64_t>() >= kMin && member->get<std::int64_t>() <= kMax;
    if (!inRange) {
        Fail(name, "is out of range");
    }
    return static_cast<int>(member->get<std::int64_t>());
}

std::optional<std::string> ComponentFields::String(std::string_view name) {
    const Json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (!member->is_string()) {
        Fail(name, "must be text");
    }
    return member->get<std::string>();
}

// Works on a copy of the current value: {"x": 3} over (1, 2) gives (3, 2), and the component is
// unchanged until the caller assigns the result.
std::optional<Vec2> ComponentFields::Vector2(std::string_view name, Vec2 current) {
    const Json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (!member->is_object()) {
        Fail(name, "must be an object {\"x\", \"y\"}");
    }
    const std::string field(name);
    if (const auto x = member->find("x"); x != member->end()) {
        current.x = NumberIn(*x, field + ".x");
    }
    if (const auto y = member->find("y"); y != member->end()) {
        current.y = NumberIn(*y, field + ".y");
    }
    return current;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#rrggbb" or "#rrggbbaa"; nothing when the text is neither.
std::optional<Color> ParseHexColour(const std::string& text) {
    // The length is tested first, so text[0] is never read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Each pass takes the two digits at 1 + 2i: seven characters give three passes and leave alpha
    // at 1, nine give four.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For example "80" is 8 * 16 + 0 = 128, which gives about 0.502; "ff" gives exactly 1.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ComponentFields::Colour(std::string_view name) {
    const Json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    if (member->is_string()) {
        if (auto parsed = ParseHexColour(member->get_ref<const std::string&>())) {
            return parsed;
        }
        // Fail does not return, so text that is no colour never reaches the object branch below.
        Fail(name, "must be \"#rrggbb\" or \"#rrggbbaa\" (not " + member->dump() + ")");
    }
    if (!member->is_object()) {
        Fail(name, "must be an object {\"r\", \"g\", \"b\", \"a\"} or \"#rrggbb[aa]\"");
    }
    // Channels left out keep what a new Color holds; unlike Vector2, the component's present
    // colour plays no part.
    Color colour;
    const std::string field(name);
    for (auto [key, channel] : {std::pair{"r", &colour.r}, std::pair{"g", &colour.g},
                                std::pair{"b", &colour.b}, std::pair{"a", &colour.a}}) {
        if (const auto found = member->find(key); found != member->end()) {
            *channel = NumberIn(*found, field + "." + key);
            if (*channel < 0.0f || *channel > 1.0f) {
                Fail(field + "." + key, "must lie between 0 and 1");
            }
        }
    }
    return colour;
}

// Null counts as no link, the same as a missing member, but the name is recorded as known either
// way.
std::optional<std::string> ComponentFields::LinkPath(std::string_view name) {
    const Json* member = Member(name);
    if (member == nullptr || member->is_null()) {
        return std::nullopt;
    }
    if (!member->is_string()) {
        Fail(name, "must be a path to an object of the template");
    }
    return member->get<std::string>();
}

// Runs after the build, when the linking object may already be gone; that gives null and no error,
// while a path that leads nowhere throws.
GameObject* ComponentFields::Resolver::Resolve() const {
    GameObject* origin = from.Get();
    if (origin == nullptr) {
        return nullptr;
    }
    GameObject* target = FindObject(*origin, path);
    if (target == nullptr) {
        throw ComponentDataError(InComponentFile(
            source, Describe(tag, *origin, field) + " path \"" + path + "\" matches no object"));
    }
    return target;
}

void ComponentFields::RejectUnknown() const {
    if (!data_.is_object()) {
        return;
    }
    for (const auto& [key, value] : data_.items()) {
        if (std::ranges::find(known_, key) == known_.end()) {
            std::string names;
            // Starts at 1 to leave out "type": a known list of type, speed, size is shown as
            // "speed, size".
            for (std::size_t i = 1; i < known_.size(); ++i) {
                names += (i > 1 ? ", " : "") + known_[i];
            }
            throw ComponentDataError("component \"" + tag_ + "\" on \"" + ObjectPathOf(object_) +
                                     "\": unknown field \"" + key + "\" (its fields: " + names + ")");
        }
    }
}

}  // namespace Platform
