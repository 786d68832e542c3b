/*
 * Checks how audio settings written as JSON become an AudiosSettings object through the asset
 * loader. One test loads the shipped settings from the source tree and opens each clip file they
 * name. The fixture tests write small JSON files into a temporary directory and check defaults,
 * entry order, clip paths and refusals. Both routes build their loader with the table from
 * AudioTypes, so they go through the same registration.
 */
#include "framework/services/audio/AudiosSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "framework/services/audio/AudioAssetTypes.h"
#include "platform/assets/AssetLoader.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using Modules::Audio::AudiosSettings;
using Modules::Common::Key;
using Platform::AssetLoader;
using Platform::AssetLoadError;
using Platform::Keyframe;
using ::testing::HasSubstr;

// Builds a fresh table on every call, so no two loaders here share one.
Platform::AssetTypes AudioTypes() {
    Platform::AssetTypes types;
    Modules::Audio::RegisterAudioAssetTypes(types);
    return types;
}

TEST(ShippedAudioSettingsTest, EveryListedClipIsAShippedWaveFileAndNoKeyRepeats) {
    const auto assets = Testing::SourceDirectory() / "assets";
    AssetLoader loader(assets, AudioTypes());
    auto settings = loader.Load<AudiosSettings>("settings/AudiosSettings.json");

    EXPECT_TRUE(settings->IsMusicEnabled);
    EXPECT_TRUE(settings->IsSoundsEnabled);
    EXPECT_TRUE(settings->ConvertToDictionary);
    ASSERT_FALSE(settings->Sounds.empty());
    ASSERT_FALSE(settings->Melodies.empty());

    std::vector<Platform::AudioClip> clips;
    std::unordered_set<Key> soundKeys;
    for (const auto& sound : settings->Sounds) {
        // insert gives false in second when the key was already in the set, so a repeat is
        // reported by its value and the loop goes on to the remaining sounds.
        EXPECT_TRUE(soundKeys.insert(sound.SoundKey()).second) << "sound key " << sound.SoundKey().value;
        clips.push_back(sound.AudioClip());
    }
    for (const auto& melody : settings->Melodies) {
        clips.push_back(melody.AudioClip());
    }
    for (const auto& clip : clips) {
        // Demands that shipped clips lie directly in the sounds folder. A clip in a subfolder,
        // such as ui/click.wav in the fixture test below, loads without complaint but would fail
        // here.
        EXPECT_EQ(clip.file().parent_path(), assets / "sounds");
        std::ifstream file(clip.file(), std::ios::binary);
        // A wave file opens with "RIFF", a four-byte size and then "WAVE", hence twelve bytes with
        // the second tag at offset 8.
        char header[12] = {};
        file.read(header, sizeof header);
        // The stream is in a failed state both when the file did not open and when it held fewer
        // than twelve bytes, so one check covers both. ASSERT stops the test there, and the
        // zero-filled header is not compared.
        ASSERT_TRUE(file) << clip.file() << " is missing or short";
        EXPECT_EQ(std::string(header, 4), "RIFF") << clip.file();
        EXPECT_EQ(std::string(header + 8, 4), "WAVE") << clip.file();
    }
}

class AudiosSettingsFileTest : public ::testing::Test {
protected:
    // Both fixture tests call this once, so the single file name is not rewritten within a test.
    std::shared_ptr<const AudiosSettings> Load(std::string_view text) {
        root.Write("audio.json", text);
        return loader.Load<AudiosSettings>("audio.json");
    }

    Testing::TempDirectory root;
    // Must stay below root: members are initialised in the order of declaration, and the loader
    // needs root's path.
    AssetLoader loader{root.Path(), AudioTypes()};
};

TEST_F(AudiosSettingsFileTest, MissingMembersKeepTheDefaults) {
    auto settings = Load("{}");

    EXPECT_TRUE(settings->IsMusicEnabled);
    EXPECT_TRUE(settings->IsSoundsEnabled);
    EXPECT_TRUE(settings->ConvertToDictionary);
    EXPECT_TRUE(settings->Sounds.empty());
    EXPECT_TRUE(settings->Melodies.empty());
    EXPECT_TRUE(settings->Mixers.empty());
}

TEST_F(AudiosSettingsFileTest, EntriesReadInOrderWithClipsInTheSoundsFolder) {
    // The curve keys stand here in falling time order, 1 and then 0, while the check below expects
    // {0, 1} before {1, 0}, so reading sorts them by time. The second sound leaves out its clip.
    auto settings = Load(R"({
        "IsMusicEnabled": false, "ConvertToDictionary": false,
        "Mixers": [{"Key": {"id": 3, "value": 1}, "AudioMixer": "Effects"}],
        "Sounds": [
            {"SoundKey": {"id": 1, "value": 4}, "AudioClip": "ui/click.wav", "AttenuationDuration": 0.5,
             "AttenuationCurve": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]},
            {"SoundKey": {"id": 1, "value": 5}}
        ],
        "Melodies": [{"MelodyKey": {"id": 2, "value": 7}, "AudioClip": "theme.wav"}]
    })");

    EXPECT_FALSE(settings->IsMusicEnabled);
    EXPECT_FALSE(settings->ConvertToDictionary);
    ASSERT_EQ(settings->Mixers.size(), 1u);
    EXPECT_EQ(settings->Mixers[0].Key(), (Key{3, 1}));
    EXPECT_EQ(settings->Mixers[0].AudioMixer().name(), "Effects");
    ASSERT_EQ(settings->Sounds.size(), 2u);
    const auto& first = settings->Sounds[0];
    EXPECT_EQ(first.SoundKey(), (Key{1, 4}));
    EXPECT_EQ(first.AudioClip().file(), root.Path() / "sounds" / "ui" / "click.wav");
    EXPECT_FLOAT_EQ(first.AttenuationDuration(), 0.5f);
    EXPECT_EQ(first.AttenuationCurve().keys(), (std::vector<Keyframe>{{0, 1}, {1, 0}}));
    EXPECT_TRUE(settings->Sounds[1].AudioClip().empty()) << "an entry without a clip plays nothing";
    ASSERT_EQ(settings->Melodies.size(), 1u);
    EXPECT_EQ(settings->Melodies[0].MelodyKey(), (Key{2, 7}));
    // The clip's name is its file name without the extension: "theme.wav" gives "theme".
    EXPECT_EQ(settings->Melodies[0].AudioClip().name(), "theme");
}

TEST_F(AudiosSettingsFileTest, BadDataIsRefusedNamingTheMember) {
    // Each row pairs a bad file with a word the error text must contain. For nested data that is
    // the inner member: a fraction in SoundKey must be reported with "id". The two clip paths for
    // sounds would lead out of the sounds folder, one by climbing and one by being absolute.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {R"({"IsSoundsEnabled": 1})", "IsSoundsEnabled"},
        {R"({"Sounds": {}})", "Sounds"},
        {R"({"Sounds": [{"AudioClip": "../../outside.wav"}]})", "AudioClip"},
        {R"({"Sounds": [{"AudioClip": "/etc/passwd"}]})", "AudioClip"},
        {R"({"Melodies": [{"AudioClip": 4}]})", "AudioClip"},
        {R"({"Sounds": [{"SoundKey": {"id": 1.5}}]})", "id"},
        {R"({"Sounds": [{"AttenuationCurve": [{"time": "soon"}]}]})", "time"},
    };
    for (const auto& c : cases) {
        // Each case gets its own directory and loader, so nothing loaded for one row can affect
        // the next.
        Testing::TempDirectory directory;
        directory.Write("audio.json", c.text);
        AssetLoader fresh(directory.Path(), AudioTypes());
        try {
            fresh.Load<AudiosSettings>("audio.json");
            // Reached only when the load did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const AssetLoadError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.named)) << c.text;
        }
    }
}

}  // namespace
