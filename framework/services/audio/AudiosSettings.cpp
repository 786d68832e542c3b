/*
 * Fills an AudiosSettings from its JSON form. ReadAsset reads the plain switches first, then hands
 * each of the three lists to ReadList, which calls a small function per entry to build a Mixer,
 * Sound or Melody. Those functions share ReadKey and ReadClip, and faults in the data surface as
 * exceptions. Members are stored as they are read, so a failure part way leaves the earlier ones
 * changed.
 */
#include "framework/services/audio/AudiosSettings.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/common/JsonFields.h"

namespace Modules::Audio {

namespace {

namespace Json = Common::Json;

// The list member `name` of `data`, or null when it is absent.
const nlohmann::ordered_json* FindList(const nlohmann::ordered_json& data, std::string_view name) {
    const auto found = data.find(name);
    if (found == data.end()) {
        return nullptr;
    }
    // A member that is present but null is not an array either, so it throws instead of counting
    // as absent.
    if (!found->is_array()) {
        throw Json::ReadError("member \"" + std::string(name) + "\" must be a list, not " + found->dump());
    }
    return &*found;
}

// An entry without the member gets a default-constructed key, with no error. The member name is a
// parameter because the lists differ: "Key", "SoundKey" and "MelodyKey".
Common::Key ReadKey(const nlohmann::ordered_json& entry, std::string_view name) {
    Common::Key key;
    if (const auto found = entry.find(name); found != entry.end()) {
        from_json(*found, key);
    }
    return key;
}

// A clip named in data: a file inside the sounds folder, or no clip when empty.
Platform::AudioClip ReadClip(const nlohmann::ordered_json& entry, const std::filesystem::path& soundsFolder) {
    std::string name;
    Json::ReadMember(entry, "AudioClip", name);
    if (name.empty()) {
        return {};
    }
    // Normalising first, on the text alone, folds inner steps: "a/../b.wav" becomes "b.wav" and
    // passes, while "a/../../b.wav" becomes "../b.wav" and is refused below.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // The root checks are separate because on Windows "C:b.wav" and "/b.wav" are not absolute, yet
    // joining them to the folder would drop all or part of it.
    const bool staysInside = !relative.is_absolute() && !relative.has_root_name() &&
                             !relative.has_root_directory() &&
                             std::ranges::none_of(relative, [](const auto& part) { return part == ".."; });
    if (!staysInside) {
        throw Json::ReadError("member \"AudioClip\": \"" + name + "\" must name a file inside the \"" +
                              std::string(AudiosSettings::SOUNDS_FOLDER) + "\" folder");
    }
    return Platform::AudioClip(soundsFolder / relative);
}

// Keys are kept in the order listed, without sorting. A key lacking "time" or "value" keeps the
// Keyframe default for it, and an absent curve gives a default one.
Platform::AnimationCurve ReadCurve(const nlohmann::ordered_json& entry) {
    const auto* keys = FindList(entry, "AttenuationCurve");
    if (keys == nullptr) {
        return {};
    }
    std::vector<Platform::Keyframe> keyframes;
    keyframes.reserve(keys->size());
    for (const auto& key : *keys) {
        Json::RequireObject(key, "a curve key");
        Platform::Keyframe keyframe;
        Json::ReadMember(key, "time", keyframe.time);
        Json::ReadMember(key, "value", keyframe.value);
        keyframes.push_back(keyframe);
    }
    return Platform::AnimationCurve(std::move(keyframes));
}

// Replaces `list` as a whole when the member exists: an empty array clears it, while an absent
// member leaves it untouched.
template <class Entry, class Read>
void ReadList(const nlohmann::ordered_json& data, std::string_view name, std::vector<Entry>& list,
              Read read) {
    const auto* entries = FindList(data, name);
    if (entries == nullptr) {
        return;
    }
    // Entries are gathered aside, so one that throws leaves `list` as it was.
    std::vector<Entry> result;
    result.reserve(entries->size());
    for (const auto& entry : *entries) {
        Json::RequireObject(entry, "an entry of \"" + std::string(name) + "\"");
        result.push_back(read(entry));
    }
    list = std::move(result);
}

}  // namespace

void ReadAsset(const nlohmann::ordered_json& data, AudiosSettings& settings, Platform::AssetLoader& loader) {
    Json::RequireObject(data, "an AudiosSettings");
    const std::filesystem::path soundsFolder = loader.Root() / AudiosSettings::SOUNDS_FOLDER;

    Json::ReadMember(data, "IsMusicEnabled", settings.IsMusicEnabled);
    Json::ReadMember(data, "IsSoundsEnabled", settings.IsSoundsEnabled);
    Json::ReadMember(data, "ConvertToDictionary", settings.ConvertToDictionary);
    ReadList(data, "Mixers", settings.Mixers, [](const nlohmann::ordered_json& entry) {
        std::string mixer;
        Json::ReadMember(entry, "AudioMixer", mixer);
        return Mixer(ReadKey(entry, "Key"), Platform::AudioMixer(std::move(mixer)));
    });
    ReadList(data, "Sounds", settings.Sounds, [&](const nlohmann::ordered_json& entry) {
        float attenuationDuration = 0.0f;
        Json::ReadMember(entry, "AttenuationDuration", attenuationDuration);
        return Sound(ReadKey(entry, "SoundKey"), ReadClip(entry, soundsFolder), attenuationDuration,
                     ReadCurve(entry));
    });
    ReadList(data, "Melodies", settings.Melodies, [&](const nlohmann::ordered_json& entry) {
        return Melody(ReadKey(entry, "MelodyKey"), ReadClip(entry, soundsFolder));
    });
}

}  // namespace Modules::Audio
