/*
 * Turns the JSON of a remote library into typed default records. ReadAsset checks the outer shape
 * and passes each list element to ReadEntry, which picks the registered class by the entry's tag
 * and lets that class's reader build the record. Errors carry the element's index, so a bad entry
 * can be found in a long list.
 */
#include "framework/services/remote/JsonLibrary.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/common/JsonFields.h"
#include "platform/serialization/SerializationError.h"

namespace Modules::Remote::Settings {

namespace Json = Common::Json;

namespace {

RemoteDefault ReadEntry(const nlohmann::ordered_json& entry, std::size_t index,
                        const RemoteRecordTypes& records) {
    const std::string where = "Defaults[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        throw Json::ReadError(where + " must be a record object {\"type\": tag, ...}, not " + entry.dump());
    }
    const auto type = entry.find(RemoteRecordTypes::TYPE_MEMBER);
    if (type == entry.end() || !type->is_string()) {
        throw Json::ReadError(where + " must name its record class in a text member \"type\"");
    }
    const auto& tag = type->get_ref<const std::string&>();
    const RemoteRecordTypes::Entry* record = records.FindByTag(tag);
    if (record == nullptr) {
        throw Json::ReadError(where + ": no remote record class is registered under \"" + tag + "\"");
    }
    // The reader's own error does not know which entry it was in, so it is raised again with the
    // place in front, as in "Defaults[2] (store): ...".
    try {
        return record->read(entry);
    } catch (const Platform::Serialization::ReadError& error) {
        throw Json::ReadError(where + " (" + tag + "): " + error.what());
    }
}

}  // namespace

void ReadAsset(const nlohmann::ordered_json& data, JsonLibrary& library, const RemoteRecordTypes& records) {
    Json::RequireObject(data, "a JsonLibrary");
    const auto defaults = data.find("Defaults");
    if (defaults == data.end()) {
        return;
    }
    if (!defaults->is_array()) {
        throw Json::ReadError("member \"Defaults\" must be a list of record objects, not " +
                              defaults->dump());
    }
    // Entries gather in a local list and move over only once all have been read, so a bad entry
    // leaves the library's list as it was.
    std::vector<RemoteDefault> read;
    read.reserve(defaults->size());
    for (std::size_t index = 0; index < defaults->size(); ++index) {
        read.push_back(ReadEntry((*defaults)[index], index, records));
    }
    library.Defaults = std::move(read);
}

}  // namespace Modules::Remote::Settings
