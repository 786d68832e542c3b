/*
 * Drives an AudioManager over real AudioSource components whose output goes to a recording
 * backend, so the tests can check both the state of a source and what was actually started. Sounds
 * play on a source the caller passes in, which the manager then remembers and mutes or unmutes
 * with the sounds switch. Melodies play on the container's own melody source, under a separate
 * music switch. Keys are looked up in the settings, with or without an index, and faults in them
 * are reported by exceptions.
 */
#include "framework/services/audio/AudioManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"

namespace {

using Modules::Audio::AudioContainer;
using Modules::Audio::AudioManager;
using Modules::Audio::AudiosSettings;
using Modules::Audio::DuplicateAudioKeyError;
using Modules::Audio::Melody;
using Modules::Audio::MissingAudioKeyError;
using Modules::Audio::Mixer;
using Modules::Audio::Sound;
using Modules::Common::Key;
using Platform::AudioClip;
using Platform::AudioSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Key kTap{1, 0};
const Key kCoin{1, 1};
// Differs from kTap and kCoin only in its second number, and no list in SomeSettings holds it.
const Key kUnknown{1, 9};
const Key kTheme{2, 0};
const Key kMaster{3, 0};
const AudioClip kTapClip{"sounds/tap.wav"};
const AudioClip kCoinClip{"sounds/coin.wav"};
const AudioClip kThemeClip{"sounds/melody.wav"};

// Every key appears once in its list, and ConvertToDictionary keeps its default, under which the
// manager indexes the lists and refuses duplicates. Tests change their own copy.
AudiosSettings SomeSettings() {
    AudiosSettings settings;
    settings.Sounds = {Sound(kTap, kTapClip), Sound(kCoin, kCoinClip)};
    settings.Melodies = {Melody(kTheme, kThemeClip)};
    settings.Mixers = {Mixer(kMaster, Platform::AudioMixer("Master"))};
    return settings;
}

// A scene with the audio container (its sound and melody sources on one object)
// and a caller's object with two sources of its own.
class AudioManagerTest : public Support::EngineTest {
protected:
    // The sources are added first because the container is built from their handles. Handles let
    // the manager notice later that a source is gone, which the raw pointers kept in this fixture
    // cannot do.
    AudioManagerTest() {
        Platform::GameObject& audio = scene().CreateObject("Audio");
        generalSource = &audio.AddComponent<AudioSource>(backend);
        melodySource = &audio.AddComponent<AudioSource>(backend);
        container = &audio.AddComponent<AudioContainer>(generalSource->GetHandle<AudioSource>(),
                                                        melodySource->GetHandle<AudioSource>());
        Platform::GameObject& character = scene().CreateObject("Character");
        tapSource = &character.AddComponent<AudioSource>(backend);
        otherSource = &character.AddComponent<AudioSource>(backend);
    }

    // The settings are moved into a const shared object, so a test that changes its own copy
    // afterwards does not affect the manager.
    std::unique_ptr<AudioManager> MakeManager(AudiosSettings settings = SomeSettings()) {
        return std::make_unique<AudioManager>(*container,
                                              std::make_shared<const AudiosSettings>(std::move(settings)));
    }

    // One backend serves all four sources, so Plays() lists every start in the test, whichever
    // source made it. As a member it is ready before the constructor body hands it to the sources.
    std::shared_ptr<Platform::RecordingAudioBackend> backend =
        std::make_shared<Platform::RecordingAudioBackend>();
    // The scene owns these components; the pointers only observe them and dangle once a test
    // destroys the object behind them.
    AudioSource* generalSource = nullptr;
    AudioSource* melodySource = nullptr;
    AudioContainer* container = nullptr;
    AudioSource* tapSource = nullptr;
    AudioSource* otherSource = nullptr;
};

TEST_F(AudioManagerTest, TheSwitchesStartFromTheSettingsWithoutTouchingAnySource) {
    AudiosSettings settings = SomeSettings();
    settings.IsSoundsEnabled = false;
    settings.IsMusicEnabled = false;
    // Both sources start unmuted, so a constructor that applied the disabled switches to them
    // would show up as a mute.
    melodySource->SetMute(false);
    generalSource->SetMute(false);

    auto manager = MakeManager(settings);

    EXPECT_FALSE(manager->SoundEnabled());
    EXPECT_FALSE(generalSource->mute());
    EXPECT_FALSE(melodySource->mute());
    manager->PlayMelody(kTheme);
    EXPECT_TRUE(backend->Plays().empty()) << "music starts switched off";
}

TEST_F(AudioManagerTest, PlaySoundPlaysTheClipOnTheCallersSourceAtFullVolumeUnmuted) {
    auto manager = MakeManager();
    // Quiet and muted beforehand, so the checks below fail unless PlaySound sets both values
    // itself.
    tapSource->SetVolume(0.2f);
    tapSource->SetMute(true);

    manager->PlaySound(kCoin, *tapSource);

    EXPECT_EQ(tapSource->clip(), kCoinClip);
    EXPECT_FLOAT_EQ(tapSource->volume(), 1.0f);
    EXPECT_FALSE(tapSource->mute());
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].clip, kCoinClip);
    // Looks at the running voice in the backend as well as the component: the unmute has to reach
    // the sound already started.
    EXPECT_FALSE(backend->CurrentSettings(tapSource->voice())->muted) << "unmuted after the start";
    EXPECT_THAT(manager->Sources(), ElementsAre(tapSource));
}

TEST_F(AudioManagerTest, WithSoundsOffPlaySoundLeavesTheSourceAloneAndForgetsIt) {
    auto manager = MakeManager();
    manager->EnableSounds(false);
    tapSource->SetClip(kTapClip);
    tapSource->SetVolume(0.3f);
    tapSource->SetMute(false);

    manager->PlaySound(kCoin, *tapSource);
    // The switch is tested before the key, so even a key that would otherwise throw
    // MissingAudioKeyError passes quietly.
    EXPECT_NO_THROW(manager->PlaySound(kUnknown, *tapSource)) << "nothing is even looked up";

    EXPECT_EQ(tapSource->clip(), kTapClip);
    EXPECT_FLOAT_EQ(tapSource->volume(), 0.3f);
    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_THAT(manager->Sources(), IsEmpty());

    // Switching sounds on unmutes the sources the manager remembers. This one is muted by hand
    // first, so staying muted proves that the skipped PlaySound did not record it.
    tapSource->SetMute(true);
    manager->EnableSounds(true);
    EXPECT_TRUE(tapSource->mute()) << "the switch does not reach a source it never saw";
}

TEST_F(AudioManagerTest, SoundsOffMutesEverySourceThatPlayedAndTheContainersSoundSourceButNotTheMelody) {
    auto manager = MakeManager();
    // The melody is started first so that its source is in use when sounds go off; only the music
    // switch may mute it.
    manager->PlayMelody(kTheme);
    manager->PlaySound(kTap, *tapSource);
    manager->PlaySound(kCoin, *otherSource);

    manager->EnableSounds(false);

    EXPECT_TRUE(generalSource->mute());
    EXPECT_TRUE(tapSource->mute());
    EXPECT_TRUE(otherSource->mute());
    EXPECT_TRUE(backend->CurrentSettings(otherSource->voice())->muted) << "the running sound falls silent";
    EXPECT_FALSE(melodySource->mute());
    EXPECT_FALSE(manager->SoundEnabled());

    manager->EnableSounds(true);
    EXPECT_FALSE(generalSource->mute());
    EXPECT_FALSE(tapSource->mute());
    EXPECT_FALSE(otherSource->mute());
}

TEST_F(AudioManagerTest, ASourceIsRememberedOnceHoweverOftenItPlaysOrIsRegistered) {
    auto manager = MakeManager();
    manager->PlaySound(kTap, *tapSource);
    manager->Register(*otherSource);
    manager->PlaySound(kCoin, *tapSource);
    manager->Register(*tapSource);
    manager->PlaySound(kCoin, *otherSource);

    // The order is that of first contact: tapSource by playing, otherSource by Register. Later
    // calls neither add nor move an entry, and Register starts nothing, which leaves three plays.
    EXPECT_THAT(manager->Sources(), ElementsAre(tapSource, otherSource));
    EXPECT_EQ(backend->Plays().size(), 3u);
}

TEST_F(AudioManagerTest, RegisterPutsASourceUnderTheSoundsSwitchAtOnce) {
    auto manager = MakeManager();
    manager->EnableSounds(false);
    // Unmuted after the switch went off, so the mute seen below can only come from Register.
    otherSource->SetMute(false);

    manager->Register(*otherSource);
    EXPECT_TRUE(otherSource->mute());

    manager->EnableSounds(true);
    EXPECT_FALSE(otherSource->mute());
}

TEST_F(AudioManagerTest, MusicOffMutesOnlyTheMelodySourceAndSoundsStillPlay) {
    auto manager = MakeManager();
    manager->PlaySound(kTap, *tapSource);

    manager->EnableMusic(false);
    // otherSource first plays after music went off, which shows that the music switch does not
    // stop a new sound either.
    manager->PlaySound(kCoin, *otherSource);
    manager->PlayMelody(kTheme);

    EXPECT_TRUE(melodySource->mute());
    EXPECT_FALSE(generalSource->mute());
    EXPECT_FALSE(tapSource->mute());
    EXPECT_TRUE(otherSource->isPlaying());
    EXPECT_FALSE(melodySource->isPlaying()) << "no melody starts while music is off";

    manager->EnableMusic(true);
    EXPECT_FALSE(melodySource->mute());
}

TEST_F(AudioManagerTest, PlayMelodyPlaysOnTheMelodySourceAndKeepsItsVolumeAndMute) {
    auto manager = MakeManager();
    // PlaySound would reset the volume to 1 and clear the mute. PlayMelody must leave both as they
    // are, so that a volume of 0.4 and a mute set beforehand survive the start.
    melodySource->SetVolume(0.4f);
    melodySource->SetMute(true);
    melodySource->SetLoop(true);

    manager->PlayMelody(kTheme);

    EXPECT_EQ(melodySource->clip(), kThemeClip);
    EXPECT_TRUE(melodySource->isPlaying());
    EXPECT_FLOAT_EQ(melodySource->volume(), 0.4f);
    EXPECT_TRUE(melodySource->mute());
    // The loop flag set on the source has to be part of the settings the play was started with.
    EXPECT_TRUE(backend->Plays()[0].settings.loop);
    EXPECT_THAT(manager->Sources(), IsEmpty()) << "the melody source is not under the sounds switch";
}

TEST_F(AudioManagerTest, AKeyTheSettingsLackIsASetUpFaultAndNothingPlays) {
    auto manager = MakeManager();

    try {
        manager->PlaySound(kUnknown, *tapSource);
        FAIL() << "expected MissingAudioKeyError";
    } catch (const MissingAudioKeyError& error) {
        EXPECT_EQ(error.kind(), "sound");
        EXPECT_EQ(error.key(), kUnknown);
    }
    EXPECT_THROW(manager->PlayMelody(kUnknown), MissingAudioKeyError);
    EXPECT_THROW(manager->SetMixerGroup(kUnknown), MissingAudioKeyError);

    EXPECT_TRUE(backend->Plays().empty());
    // The lookup comes before any change to the source: after the throw it has no clip and is not
    // remembered.
    EXPECT_TRUE(tapSource->clip().empty());
    EXPECT_THAT(manager->Sources(), IsEmpty());
}

TEST_F(AudioManagerTest, SetMixerGroupFindsTheMixerAndChangesNothing) {
    auto manager = MakeManager();
    manager->PlaySound(kTap, *tapSource);

    EXPECT_NO_THROW(manager->SetMixerGroup(kMaster));
    EXPECT_EQ(backend->Plays().size(), 1u);
    EXPECT_FALSE(tapSource->mute());

    // As with PlaySound, the sounds switch is tested before the lookup, so the key that threw in
    // the test above is accepted here.
    manager->EnableSounds(false);
    EXPECT_NO_THROW(manager->SetMixerGroup(kUnknown)) << "with sounds off nothing is looked up";
}

TEST_F(AudioManagerTest, WithoutIndexingLookupsTakeTheFirstMatchingEntry) {
    AudiosSettings settings = SomeSettings();
    // Without the index, duplicate keys are allowed and the list order decides: kTap is listed
    // with kTapClip and later with kCoinClip, and the first one plays.
    settings.ConvertToDictionary = false;
    settings.Sounds = {Sound(kTap, kTapClip), Sound(kCoin, kCoinClip), Sound(kTap, kCoinClip)};
    settings.Melodies = {Melody(kTheme, kThemeClip), Melody(kTheme, kTapClip)};

    auto manager = MakeManager(settings);
    manager->PlaySound(kTap, *tapSource);
    manager->PlayMelody(kTheme);

    EXPECT_EQ(tapSource->clip(), kTapClip);
    EXPECT_EQ(melodySource->clip(), kThemeClip);
}

// Building the index happens in the manager's constructor, so a duplicate is refused before
// anything can play. The error tells which of the three lists was at fault.
TEST_F(AudioManagerTest, IndexingRefusesTwoEntriesWithOneKeyInAnyList) {
    const struct {
        const char* kind;
        void (*duplicate)(AudiosSettings&);
    } cases[] = {
        {"sound", [](AudiosSettings& s) { s.Sounds.push_back(Sound(kTap, kCoinClip)); }},
        {"melody", [](AudiosSettings& s) { s.Melodies.push_back(Melody(kTheme, kTapClip)); }},
        {"mixer",
         [](AudiosSettings& s) { s.Mixers.push_back(Mixer(kMaster, Platform::AudioMixer("Other"))); }},
    };
    for (const auto& c : cases) {
        // Fresh settings for each case, so that only one list holds a duplicate at a time.
        AudiosSettings settings = SomeSettings();
        c.duplicate(settings);
        try {
            MakeManager(settings);
            ADD_FAILURE() << "expected DuplicateAudioKeyError for a " << c.kind;
        } catch (const DuplicateAudioKeyError& error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
    }
}

TEST_F(AudioManagerTest, DestroyedSourcesAndADestroyedContainerAreSkipped) {
    auto manager = MakeManager();
    manager->PlaySound(kTap, *tapSource);
    manager->PlaySound(kCoin, *otherSource);

    // From here on otherSource must not be dereferenced. The manager drops it from Sources()
    // without being told.
    scene().Destroy(*otherSource);
    Step();
    EXPECT_THAT(manager->Sources(), ElementsAre(tapSource));

    // Takes away the container and both of its sources while the manager is still in use.
    scene().Destroy(*scene().Find("Audio"));
    Step();
    manager->EnableSounds(false);
    manager->EnableMusic(false);
    // Music is switched back on so that PlayMelody gets past the switch and really meets the
    // missing melody source.
    manager->EnableMusic(true);
    EXPECT_NO_THROW(manager->PlayMelody(kTheme));
    // The caller's surviving source still follows the sounds switch although the container's own
    // source is gone.
    EXPECT_TRUE(tapSource->mute());
}

TEST_F(AudioManagerTest, TheManagerNeedsSettings) {
    // The container is valid, so the null settings alone cause the throw, at construction and not
    // at the first lookup.
    EXPECT_THROW(AudioManager(*container, nullptr), std::invalid_argument);
}

}  // namespace
