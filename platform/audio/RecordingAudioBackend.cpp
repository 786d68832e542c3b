/*
 * Keeps voices as entries in memory instead of sounding them. Play adds a history record and a
 * playing voice, then has Forget trim both to the limits. Stop and Finish only mark a voice as
 * ended, so its last settings can still be read. The count playing_ must change wherever a voice's
 * playing flag does.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace Platform {

// A voice limit of zero would make Forget end the very voice that Play is about to return.
RecordingAudioBackend::RecordingAudioBackend(RecordingAudioLimits limits)
    : limits_{std::max<std::size_t>(limits.history, 1), std::max<std::size_t>(limits.voices, 1)} {}

AudioBackend::Voice RecordingAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.empty()) {
        return kNoVoice;
    }
    const Voice voice = nextVoice_++;
    plays_.push_back({voice, clip, settings});
    voices_.emplace(voice, VoiceState{settings, true});
    ++playing_;
    Forget();
    return voice;
}

void RecordingAudioBackend::Apply(Voice voice, const VoiceSettings& settings) {
    if (auto found = voices_.find(voice); found != voices_.end() && found->second.playing) {
        found->second.settings = settings;
    }
}

void RecordingAudioBackend::Stop(Voice voice) {
    Finish(voice);
}

bool RecordingAudioBackend::IsPlaying(Voice voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && found->second.playing;
}

std::optional<VoiceSettings> RecordingAudioBackend::CurrentSettings(Voice voice) const {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return std::nullopt;
    }
    return found->second.settings;
}

std::size_t RecordingAudioBackend::PlayingCount() const {
    return playing_;
}

void RecordingAudioBackend::Finish(Voice voice) {
    // The playing check keeps a second Stop or Finish from lowering the count twice.
    if (auto found = voices_.find(voice); found != voices_.end() && found->second.playing) {
        found->second.playing = false;
        --playing_;
    }
}

// nextVoice_ is not reset, so an id from before the call stays unknown instead of matching a newer
// voice.
void RecordingAudioBackend::Clear() {
    plays_.clear();
    voices_.clear();
    playing_ = 0;
}

// Runs after the new voice is counted: with a limit of 2 and voices 1 and 2 playing, adding 3 ends
// 1.
void RecordingAudioBackend::Forget() {
    while (plays_.size() > limits_.history) {
        plays_.pop_front();
    }
    // The oldest voices that still sound end first when too many do.
    for (auto it = voices_.begin(); playing_ > limits_.voices && it != voices_.end(); ++it) {
        if (it->second.playing) {
            it->second.playing = false;
            --playing_;
        }
    }
    // Ended voices beyond the history are forgotten, oldest first.
    std::size_t ended = voices_.size() - playing_;
    for (auto it = voices_.begin(); ended > limits_.history && it != voices_.end();) {
        if (it->second.playing) {
            ++it;
        } else {
            it = voices_.erase(it);
            --ended;
        }
    }
}

}  // namespace Platform
