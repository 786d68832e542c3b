/*
 * Checks that JSON entries become working audio sources. The fixture registers the audio component
 * types with a recording backend and the asset root "/game/assets", and Add runs the registered
 * factory on a new scene object. The tests then read the settings back from the source and look in
 * the shared backend for what was really played.
 */
#include "platform/audio/AudioComponentTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Serialization::Json;

class AudioComponentTypesTest : public Support::EngineTest {
protected:
    // The body runs after both members below are built, so the registration receives a live
    // backend and a constructed type table.
    AudioComponentTypesTest() { Platform::RegisterAudioComponentTypes(types, backend, "/game/assets"); }

    // The factory is looked up under a fixed name, so the entry's own "type" plays no part here
    // and the refusal cases can leave it out. A refused entry throws out of Add before any
    // reference is returned.
    Platform::AudioSource& Add(const char* entry) {
        Platform::GameObject& object = scene().CreateObject("Speaker");
        (*types.Find("AudioSource"))(object, Json::parse(entry));
        return *object.GetComponent<Platform::AudioSource>();
    }

    std::shared_ptr<Platform::RecordingAudioBackend> backend =
        std::make_shared<Platform::RecordingAudioBackend>();
    Platform::ComponentTypes types;
};

TEST_F(AudioComponentTypesTest, ASourceTakesItsClipFromTheAssetRootAndItsSettings) {
    auto& source = Add(R"({"type": "AudioSource", "clip": "sounds/tap.wav", "volume": 0.5, "mute": true,
                           "loop": true})");
    EXPECT_EQ(source.clip().file(), std::filesystem::path("/game/assets/sounds/tap.wav"));
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    EXPECT_TRUE(source.mute());
    EXPECT_TRUE(source.loop());
    source.Play();
    EXPECT_EQ(backend->Plays().size(), 1u);
}

TEST_F(AudioComponentTypesTest, ASourceSetToPlayOnAwakePlaysItsClipInItsFirstFrameOnly) {
    auto& awake =
        Add(R"({"type": "AudioSource", "clip": "sounds/melody.wav", "loop": true, "playOnAwake": true})");
    auto& quiet = Add(R"({"type": "AudioSource", "clip": "sounds/tap.wav"})");
    EXPECT_TRUE(awake.playOnAwake());
    EXPECT_FALSE(quiet.playOnAwake());
    EXPECT_TRUE(backend->Plays().empty()) << "nothing plays before the first frame";

    // Three frames rather than one: a source that started again in each frame would leave three
    // plays.
    Step(3);

    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].clip.file(), std::filesystem::path("/game/assets/sounds/melody.wav"));
    EXPECT_TRUE(backend->Plays()[0].settings.loop);
    EXPECT_TRUE(awake.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioComponentTypesTest, ClipsOutsideTheAssetRootAndBadSettingsAreRefused) {
    const struct {
        const char* entry;
        const char* fault;
    } cases[] = {
        {R"({"clip": "../secret.wav"})", R"("clip" must be a path inside the asset root)"},
        {R"({"clip": "/etc/tap.wav"})", R"("clip" must be a path inside the asset root)"},
        {R"({"volume": 2})", R"("volume" must lie between 0 and 1)"},
        {R"({"loop": "yes"})", R"("loop" must be true or false)"},
        {R"({"playOnAwake": 1})", R"("playOnAwake" must be true or false)"},
        {R"({"pitch": 1})", R"(unknown field "pitch")"},
    };
    for (const auto& example : cases) {
        // The placeholder contains none of the expected faults, so an entry that is accepted
        // without an exception fails the check below.
        std::string message = "no error";
        try {
            Add(example.entry);
        } catch (const Platform::ComponentDataError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, ::testing::HasSubstr(example.fault)) << example.entry;
    }
}

}  // namespace
