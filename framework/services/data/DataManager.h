#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/services/data/DataSettings.h"
#include "platform/di/Types.h"
#include "platform/prefs/Preferences.h"
#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "platform/serialization/SerializationError.h"

namespace Modules::Data::Managers {

// The local save service: one text entry per save key in the preferences
// store, made from a record and read back into one. The entry is the record's
// JSON text (by the settings' writer), wrapped as the Base64 text of its
// UTF-16LE bytes when ConvertToByteCode is on. It carries no mark of either:
// the settings in force when it is loaded decide how it is read. Nothing is
// cached: every load reads the store, every save writes it. Main thread only.
//
// An entry that cannot be read back (not decodable, not JSON, not fitting the
// record, a number out of range) never stops the game and is never lost: its
// text is kept aside under UnreadableKey(key), one error line naming the key
// goes to the log, and the load gives the default. The entry itself stays as
// it is until the next save of that record replaces it.
class DataManager {
public:
    using Dependencies =
        Platform::DI::Types<std::shared_ptr<const Settings::DataSettings>, Platform::Preferences&>;

    // Throws std::invalid_argument for null settings. The store must outlive
    // the manager.
    DataManager(std::shared_ptr<const Settings::DataSettings> dataSettings,
                Platform::Preferences& preferences);

    // Writes the entry of `data` under `key`, replacing any earlier entry
    // whole. With the wrapping off and LogSaveEvent on, logs "SAVE " followed
    // by the JSON text; with the wrapping on, logs nothing. Throws the kit's
    // WriteError for a record that would not load again, and what the store
    // throws; nothing is written then.
    template <class T>
    void Save(std::string_view key, const T& data);

    // The record stored under `key`: true with it in `data`, logging its JSON
    // text when LogSaveEvent is on. False with `data` empty when there is no
    // entry (nothing logged) or the entry cannot be read (kept aside, see above).
    template <class T>
    bool TryLoad(std::string_view key, std::optional<T>& data);

    // The record of TryLoad when it gives true, else `def` itself.
    template <class T>
    T Load(std::string_view key, T def);

    // Where the unreadable texts of `key` are kept: "<key>.unreadable" for the
    // first, then "<key>.unreadable.1", "<key>.unreadable.2", ... A text that is
    // kept already is not kept twice; a kept text is never overwritten.
    static std::string UnreadableKey(std::string_view key, int index = 0);

    const Settings::DataSettings& DataSettings() const { return *dataSettings_; }

private:
    // The record's JSON text by the settings' writer, into `out`.
    template <class T>
    void WriteJson(const T& data, std::string& out) const;

    // Wraps (or logs) the JSON text as the settings say and stores it.
    void Store(std::string_view key, const std::string& json);
    // The JSON text of the entry under `key`: nothing when there is none, or
    // when it cannot be unwrapped (then kept aside).
    std::optional<std::string> ReadJson(std::string_view key);
    // Keeps the entry under `key` aside and logs why it cannot be read.
    void KeepUnreadable(std::string_view key, std::string_view reason);
    void LogLoaded(const std::string& json) const;

    std::shared_ptr<const Settings::DataSettings> dataSettings_;
    Platform::Preferences& preferences_;
    // The last save's JSON text and wrapped entry, kept so that their memory
    // serves the next save: a save every second allocates nothing once they
    // have grown to the records' sizes.
    std::string json_;
    std::string entry_;
};

template <class T>
void DataManager::Save(std::string_view key, const T& data) {
    WriteJson(data, json_);
    Store(key, json_);
}

template <class T>
bool DataManager::TryLoad(std::string_view key, std::optional<T>& data) {
    data.reset();
    const std::optional<std::string> json = ReadJson(key);
    if (!json) {
        return false;
    }
    try {
        // One reader serves both writers: their texts differ only in how many
        // digits a float gets, and both read back as the same value.
        data.emplace(Platform::Serialization::ParseJson<T>(*json));
    } catch (const Platform::Serialization::SerializationError& error) {
        KeepUnreadable(key, error.what());
        return false;
    }
    LogLoaded(*json);
    return true;
}

template <class T>
T DataManager::Load(std::string_view key, T def) {
    std::optional<T> loaded;
    if (TryLoad(key, loaded)) {
        return std::move(*loaded);
    }
    return def;
}

template <class T>
void DataManager::WriteJson(const T& data, std::string& out) const {
    if (dataSettings_->JsonType() == Settings::JsonType::General) {
        out = Platform::Serialization::WriteGeneralJson(data);
        return;
    }
    Platform::Serialization::WriteEngineJson(data, out);
}

}  // namespace Modules::Data::Managers
