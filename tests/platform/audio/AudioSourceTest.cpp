/*
 * Exercises an audio source against a backend that records plays instead of sounding them, then
 * the recording backend by itself. A source passes its clip and settings to the backend on Play
 * and keeps the returned voice, through which later volume and mute changes, the playing state and
 * the stop on destruction are checked. The last tests fix the backend's own rules for voice ids,
 * its limited history and its limit on voices.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AudioBackend;
using Platform::AudioClip;
using Platform::AudioSource;
using Platform::RecordingAudioBackend;
using Platform::VoiceSettings;

class AudioSourceTest : public Support::EngineTest {
protected:
    // Calling this again in one test would give a second source on the same backend, so counts
    // taken from the backend cover the whole test and not one source.
    AudioSource& NewSource() { return scene().CreateObject("speaker").AddComponent<AudioSource>(backend); }

    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    const AudioClip tap{"sounds/tap.wav"};
    const AudioClip coin{"sounds/coin.wav"};
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithTheSourcesOwnSettings) {
    AudioSource& source = NewSource();
    source.SetClip(tap);
    source.SetVolume(0.25f);
    source.SetMute(true);
    source.SetLoop(true);

    source.Play();

    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].clip, tap);
    EXPECT_EQ(backend->Plays()[0].settings, (VoiceSettings{0.25f, true, true}));
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlaybackUnderWay) {
    AudioSource& source = NewSource();
    source.SetClip(tap);
    source.Play();

    source.SetMute(true);
    source.SetVolume(0.5f);

    // The settings are read by voice, not from the recorded play, because they changed after Play.
    // Loop was never set and stays false.
    EXPECT_EQ(backend->CurrentSettings(source.voice()), (VoiceSettings{0.5f, true, false}));
}

TEST_F(AudioSourceTest, ANewClipWaitsForTheNextPlay) {
    AudioSource& source = NewSource();
    source.SetClip(tap);
    source.Play();

    source.SetClip(coin);
    // Setting a clip neither starts a play nor ends the running one; the count moves to 2 only
    // with the second Play.
    EXPECT_EQ(backend->Plays().size(), 1u);
    EXPECT_TRUE(source.isPlaying());

    source.Play();
    ASSERT_EQ(backend->Plays().size(), 2u);
    EXPECT_EQ(backend->Plays()[1].clip, coin);
}

TEST_F(AudioSourceTest, PlayingAgainEndsWhatTheSourcePlayedBefore) {
    AudioSource& source = NewSource();
    source.SetClip(tap);
    source.Play();
    // Copied before the second Play, which gives the source a new voice; the old id is needed to
    // ask whether that playback ended.
    const AudioBackend::Voice first = source.voice();

    source.Play();

    EXPECT_NE(source.voice(), first);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_EQ(backend->PlayingCount(), 1u);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource& source = NewSource();
    source.Play();

    EXPECT_TRUE(backend->Plays().empty());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.voice(), AudioBackend::kNoVoice);
}

TEST_F(AudioSourceTest, TheVolumeStaysBetweenZeroAndOne) {
    AudioSource& source = NewSource();
    // Values outside the range go to the nearer bound, so 7 is kept as 1. NaN compares false with
    // both bounds and would slip through a plain clamp, hence its own case, which must give 0.
    const struct {
        float given;
        float kept;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.4f, 0.4f},
                 {1.0f, 1.0f},  {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        source.SetVolume(c.given);
        EXPECT_FLOAT_EQ(source.volume(), c.kept) << "given " << c.given;
    }
}

TEST_F(AudioSourceTest, AClipThatRanOutNoLongerReadsAsPlaying) {
    AudioSource& source = NewSource();
    source.SetClip(tap);
    source.Play();

    backend->Finish(source.voice());

    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsPlayback) {
    Platform::GameObject& speaker = scene().CreateObject("speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>(backend);
    source.SetClip(tap);
    source.SetLoop(true);
    source.Play();
    // The id is taken while the source still exists, since the reference must not be used once the
    // object is destroyed.
    const AudioBackend::Voice voice = source.voice();

    scene().Destroy(speaker);
    // A frame passes before the check, so the test does not demand that the playback stops inside
    // Destroy itself.
    Step();

    EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(AudioSourceTest, ASourceNeedsABackend) {
    EXPECT_THROW(scene().CreateObject("speaker").AddComponent<AudioSource>(nullptr), std::invalid_argument);
}

TEST(RecordingAudioBackendTest, VoiceIdsAreNeverReusedAndStoppedVoicesIgnoreNewSettings) {
    RecordingAudioBackend backend;
    const auto first = backend.Play(AudioClip("a.wav"), {});
    backend.Stop(first);
    const auto second = backend.Play(AudioClip("a.wav"), {});

    // The voice has already been stopped, so these settings must leave no trace: it still reports
    // the defaults it was played with.
    backend.Apply(first, {0.1f, true, false});

    EXPECT_NE(first, second);
    EXPECT_EQ(backend.CurrentSettings(first), VoiceSettings{});
    EXPECT_EQ(backend.PlayingCount(), 1u);
    EXPECT_EQ(backend.Play(AudioClip(), {}), AudioBackend::kNoVoice);
}

TEST(RecordingAudioBackendTest, ALongRunKeepsOnlyTheNewestPlaysAndEndsTheOldestOfTooManyVoices) {
    RecordingAudioBackend backend({.history = 8, .voices = 3});
    AudioBackend::Voice first = AudioBackend::kNoVoice;
    AudioBackend::Voice last = AudioBackend::kNoVoice;
    for (int i = 0; i < 100'000; ++i) {
        last = backend.Play(AudioClip("tap.wav"), {});
        if (i == 0) {
            first = last;
        }
        if (i % 2 == 0) {
            backend.Stop(last);
        }
    }
    ASSERT_EQ(backend.Plays().size(), 8u);
    // Ids rise by one with each play, so the eight plays kept run from last - 7 to last.
    EXPECT_EQ(backend.Plays().front().voice, last - 7);
    EXPECT_EQ(backend.Plays().back().voice, last);
    // Of the voices never stopped, the three newest sound on.
    EXPECT_EQ(backend.PlayingCount(), 3u);
    EXPECT_TRUE(backend.IsPlaying(last));
    EXPECT_TRUE(backend.IsPlaying(last - 4));
    // The final turn has the odd index 99,999 and is not stopped, so last, last - 2 and last - 4
    // fill the three places. The loop never stopped last - 6 either; it ended as the oldest when
    // the limit was passed.
    EXPECT_FALSE(backend.IsPlaying(last - 6));
    // A voice that ended lately is still told; the first is long forgotten.
    EXPECT_EQ(backend.CurrentSettings(last - 1), VoiceSettings{});
    // No value at all marks a forgotten voice, unlike one that ended lately, which still has
    // settings to report.
    EXPECT_EQ(backend.CurrentSettings(first), std::nullopt);
    EXPECT_FALSE(backend.IsPlaying(first));
}

}  // namespace
