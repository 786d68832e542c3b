/*
 * Moves JSON text between the preferences store and the record templates in the header. Save
 * writes the JSON and passes it to Store; TryLoad gets it back through ReadJson, parses it, then
 * calls LogLoaded. Failures at either stage, unwrapping or parsing, meet in KeepUnreadable, which
 * copies the stored text to a spare key.
 */
#include "framework/services/data/DataManager.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/serialization/ByteCode.h"

namespace Modules::Data::Managers {

DataManager::DataManager(std::shared_ptr<const Settings::DataSettings> dataSettings,
                         Platform::Preferences& preferences)
    : dataSettings_(std::move(dataSettings)), preferences_(preferences) {
    if (dataSettings_ == nullptr) {
        throw std::invalid_argument("DataManager: the data settings are missing");
    }
}

std::string DataManager::UnreadableKey(std::string_view key, int index) {
    std::string backupKey = std::string(key) + ".unreadable";
    if (index > 0) {
        backupKey += "." + std::to_string(index);
    }
    return backupKey;
}

void DataManager::Store(std::string_view key, const std::string& json) {
    if (dataSettings_->ConvertToByteCode()) {
        // entry_ is a reused buffer, overwritten by each wrapped save, so its content matters only
        // until the SetString below.
        Platform::Serialization::EncodeByteCode(json, entry_);
        preferences_.SetString(key, entry_);
        return;
    }
    if (dataSettings_->LogSaveEvent()) {
        Platform::Log::Info("SAVE " + json);
    }
    preferences_.SetString(key, json);
}

std::optional<std::string> DataManager::ReadJson(std::string_view key) {
    if (!preferences_.HasKey(key)) {
        return std::nullopt;
    }
    std::string entry = preferences_.GetString(key);
    if (!dataSettings_->ConvertToByteCode()) {
        return entry;
    }
    // Only a decoding failure is handled here. Text that decodes but is not a fitting record is
    // caught later, in TryLoad.
    try {
        return Platform::Serialization::DecodeByteCode(entry);
    } catch (const Platform::Serialization::EncodingError& error) {
        KeepUnreadable(key, error.what());
        return std::nullopt;
    }
}

void DataManager::KeepUnreadable(std::string_view key, std::string_view reason) {
    const std::string lead = "DataManager: the saved entry \"" + std::string(key) + "\" cannot be read (" +
                             std::string(reason) + ")";
    try {
        // Read again from the store, so the copy is the entry exactly as saved, still wrapped if
        // it was, and not the decoded JSON.
        const std::string entry = preferences_.GetString(key);
        // Stops at the first key that is free or already holds this text. For key "profile", if
        // "profile.unreadable" holds a different text, index 1 tries "profile.unreadable.1".
        for (int index = 0;; ++index) {
            const std::string backupKey = UnreadableKey(key, index);
            if (!preferences_.HasKey(backupKey)) {
                preferences_.SetString(backupKey, entry);
                Platform::Log::Error(lead + "; its text is kept as \"" + backupKey +
                                     "\" and the default record is used");
                return;
            }
            // Without this check, each load of the same bad entry would add another copy, since
            // the entry itself stays in place.
            if (preferences_.GetString(backupKey) == entry) {
                Platform::Log::Error(lead + "; its text was kept before as \"" + backupKey +
                                     "\" and the default record is used");
                return;
            }
        }
    } catch (const std::exception& error) {
        // A store that fails while the copy is made must not break the load, so the failure is
        // only logged and the caller still falls back to its default.
        Platform::Log::Error(lead + "; its text could not be kept aside (" + error.what() +
                             ") and the default record is used");
    }
}

void DataManager::LogLoaded(const std::string& json) const {
    if (dataSettings_->LogSaveEvent()) {
        Platform::Log::Info(json);
    }
}

}  // namespace Modules::Data::Managers
