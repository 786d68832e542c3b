#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace Platform {

AudioBackend::Voice RecordingAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (clip.empty()) {
        return kNoVoice;
    }
    const Voice voice = nextVoice_++;
    plays_.push_back({voice, clip, settings});
    voices_.emplace(voice, VoiceState{settings, true});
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
    return static_cast<std::size_t>(
        std::ranges::count_if(voices_, [](const auto& entry) { return entry.second.playing; }));
}

void RecordingAudioBackend::Finish(Voice voice) {
    if (auto found = voices_.find(voice); found != voices_.end()) {
        found->second.playing = false;
    }
}

void RecordingAudioBackend::Clear() {
    plays_.clear();
    voices_.clear();
}

}  // namespace Platform
