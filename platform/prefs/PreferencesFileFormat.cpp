#include "platform/prefs/PreferencesFileFormat.h"

#include <utility>

#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/JsonText.h"

namespace Platform {
namespace {

using Serialization::Json;

std::optional<PreferenceEntries> Refuse(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

// Whether value holds exactly a T, checked by the serialization kit rather than
// by the library's comparisons, which mix signed and unsigned numbers.
template <class T>
bool ReadsAs(const Json& value) {
    try {
        Serialization::FromJson<T>(value);
        return true;
    } catch (const Serialization::ReadError&) {
        return false;
    }
}

// What an entry that cannot be held is, for messages.
std::string Describe(const Json& value) {
    if (value.is_number_float()) {
        return "a number with a fraction";
    }
    if (value.is_number()) {
        return "an integer beyond 32 bits";
    }
    return std::string("a JSON ") + value.type_name();
}

// The first name for key's kept-aside text that is free or already holds it.
std::string SetAsideKey(const PreferenceEntries& entries, const std::string& key, const std::string& text) {
    for (int index = 0;; ++index) {
        std::string name = key + std::string(PreferencesFileFormat::UnreadableSuffix);
        if (index > 0) {
            name += "." + std::to_string(index);
        }
        if (!entries.Has(name) || entries.GetString(name) == text) {
            return name;
        }
    }
}

}  // namespace

std::string PreferencesFileFormat::Format(const PreferenceEntries& entries) {
    Json members = Json::object();
    for (const auto& [key, value] : entries.All()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            members.emplace(key, *text);
        } else {
            members.emplace(key, std::get<int>(value));
        }
    }
    Json document = Json::object();
    document.emplace("version", Version);
    document.emplace("entries", std::move(members));
    return document.dump() + "\n";
}

std::optional<PreferenceEntries> PreferencesFileFormat::Parse(std::string_view text, std::string* error,
                                                              std::vector<SetAsideEntry>* setAside) {
    Json document;
    try {
        document = Serialization::ParseJsonText(text);
    } catch (const Serialization::ReadError& failure) {
        return Refuse(error, "not valid JSON (" + failure.Reason() + ")");
    }
    if (!document.is_object()) {
        return Refuse(error, "the document is not an object");
    }
    const auto version = document.find("version");
    if (version == document.end() || !ReadsAs<int>(*version) ||
        Serialization::FromJson<int>(*version) != Version) {
        return Refuse(error, "missing or unknown version (expected " + std::to_string(Version) + ")");
    }
    const auto members = document.find("entries");
    if (members == document.end() || !members->is_object()) {
        return Refuse(error, "missing \"entries\" object");
    }
    PreferenceEntries entries;
    std::vector<std::pair<std::string, const Json*>> unheld;
    for (const auto& [key, value] : members->items()) {
        if (value.is_string()) {
            entries.SetString(key, value.get_ref<const Json::string_t&>());
        } else if (value.is_number_integer() && ReadsAs<int>(value)) {
            entries.SetInt(key, Serialization::FromJson<int>(value));
        } else {
            unheld.emplace_back(key, &value);
        }
    }
    // Kept aside once every held entry is in, so a kept text never takes the
    // name of an entry the file holds further on.
    for (const auto& [key, value] : unheld) {
        const std::string json = value->dump();
        const std::string keptAs = SetAsideKey(entries, key, json);
        entries.SetString(keptAs, json);
        if (setAside != nullptr) {
            setAside->push_back(
                {key, keptAs, "it is " + Describe(*value) + ", neither a text nor a 32-bit integer"});
        }
    }
    return entries;
}

}  // namespace Platform
