/*
 * Runs the mixer backend without needing sound hardware, choosing the SDL audio driver through the
 * environment. One test names a driver that does not exist to force the silent path; the others
 * use the dummy driver and accept that even this may fail to open. Captured log messages show that
 * problems are reported once and not at every play.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/SourceDirectory.h"

namespace {

using Platform::AudioBackend;
using Platform::AudioClip;
using Platform::LogLevel;
using Platform::MixerAudioBackend;
using ::testing::HasSubstr;

std::size_t WarningsContaining(const Testing::LogCapture& log, const std::string& text) {
    return static_cast<std::size_t>(std::ranges::count_if(log.Messages(), [&](const auto& message) {
        return message.first == LogLevel::Warning && message.second.find(text) != std::string::npos;
    }));
}

AudioClip ShippedClip(const std::string& file) {
    return AudioClip(Testing::SourceDirectory() / "assets" / "sounds" / file);
}

TEST(MixerAudioBackendTest, WithoutASoundDeviceItWarnsOnceAndStaysSilent) {
    // Set before the backend is built, because the device is opened under the driver named at that
    // time.
    Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    Testing::LogCapture log;

    MixerAudioBackend backend;
    const auto voice = backend.Play(ShippedClip("tap.wav"), {});
    backend.Apply(voice, {0.5f, true, false});
    backend.Stop(voice);

    EXPECT_FALSE(backend.isOpen());
    EXPECT_EQ(voice, AudioBackend::kNoVoice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    // Counts messages of every level, so a further one from Play, Apply or Stop would fail the
    // test too.
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(WarningsContaining(log, "no sound device could be opened"), 1u);
}

// The dummy driver opens a device that plays into nothing: playback runs without
// sound hardware. Where even that cannot open, the backend must stay silent.
class DummyDeviceTest : public ::testing::Test {
protected:
    // As a fixture member it is in place before a test body builds its backend and outlives that
    // backend.
    Testing::ScopedEnvironment driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(DummyDeviceTest, AShippedClipPlaysUntilItIsStopped) {
    MixerAudioBackend backend;
    const auto voice = backend.Play(ShippedClip("melody.wav"), {1.0f, false, true});
    if (!backend.isOpen()) {
        EXPECT_EQ(voice, AudioBackend::kNoVoice);
        return;
    }
    ASSERT_NE(voice, AudioBackend::kNoVoice);
    EXPECT_TRUE(backend.IsPlaying(voice));

    backend.Apply(voice, {0.2f, true, true});
    EXPECT_TRUE(backend.IsPlaying(voice)) << "a muted voice keeps running";

    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST_F(DummyDeviceTest, EveryShippedClipLoads) {
    Testing::LogCapture log;
    MixerAudioBackend backend;
    for (const char* file : {"tap.wav", "coin.wav", "level_up.wav", "melody.wav"}) {
        // Without a device Play returns kNoVoice, so Stop has to accept that value as well.
        backend.Stop(backend.Play(ShippedClip(file), {}));
    }
    EXPECT_EQ(WarningsContaining(log, "cannot load"), 0u);
}

TEST_F(DummyDeviceTest, AnUnreadableFileIsReportedOnceAndPlaysAsSilence) {
    Testing::LogCapture log;
    MixerAudioBackend backend;
    const AudioClip missing("/nonexistent/zindara/missing.wav");

    const auto first = backend.Play(missing, {});
    const auto second = backend.Play(missing, {});

    EXPECT_EQ(first, AudioBackend::kNoVoice);
    EXPECT_EQ(second, AudioBackend::kNoVoice);
    // The file's warning is expected only with an open device; the two silent plays above must
    // hold either way.
    if (backend.isOpen()) {
        EXPECT_EQ(WarningsContaining(log, "missing.wav"), 1u);
    }
}

TEST_F(DummyDeviceTest, TheMixerIsOnePerProcess) {
    MixerAudioBackend backend;
    // The first backend is still alive here, and the refusal is expected whether or not it could
    // open a device.
    EXPECT_THROW(MixerAudioBackend second, std::logic_error);
}

TEST_F(DummyDeviceTest, ANewBackendCanOpenOnceTheOldOneIsGone) {
    bool firstOpened = false;
    {
        MixerAudioBackend first;
        firstOpened = first.isOpen();
    }
    MixerAudioBackend second;
    // Compared with the first result instead of true, so the test also holds where the dummy
    // driver cannot open.
    EXPECT_EQ(second.isOpen(), firstOpened);
}

}  // namespace
