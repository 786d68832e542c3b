/*
 * Plays clips through SDL_mixer by giving each started sound a voice id and noting which mixer
 * channel carries it. Play takes the clip's chunk from a cache keyed by file path, picks a silent
 * channel and writes the new id into channelVoices_. Apply, Stop and IsPlaying search that table,
 * so an id whose sound has ended or whose channel was taken over matches nothing. The outer class
 * forwards to Device and holds the process-wide deviceInUse flag while it lives.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace Platform {

namespace {

// The mixer is one per process.
std::atomic<bool> deviceInUse{false};

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Scales the volume to the mixer's integer range, where MIX_MAX_VOLUME is 128: 0.5 gives 64.
// Muting gives 0 instead of halting, so a muted voice keeps its channel and its place in the
// sound.
int MixerVolume(const VoiceSettings& settings) {
    if (settings.muted) {
        return 0;
    }
    return static_cast<int>(std::lround(settings.volume * MIX_MAX_VOLUME));
}

}  // namespace

// The open device and what plays on it. Without a device every call is a no-op.
class MixerAudioBackend::Device {
public:
    explicit Device(const Options& options) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Warn(SDL_GetError());
            return;
        }
        // Each finished step sets its own flag, so the destructor undoes just the steps that
        // succeeded.
        audioInitialised_ = true;
        if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) != 0) {
            Warn(Mix_GetError());
            return;
        }
        open_ = true;
        // The table is sized by the count the mixer granted, so each index is a valid channel
        // number.
        const int channels = Mix_AllocateChannels(options.channels);
        channelVoices_.assign(static_cast<std::size_t>(std::max(channels, 0)), kNoVoice);
    }

    ~Device() {
        if (open_) {
            Mix_HaltChannel(-1);
            clips_.clear();  // chunks are freed while the mixer is still open
            Mix_CloseAudio();
        }
        if (audioInitialised_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool open() const { return open_; }

    Voice Play(const AudioClip& clip, const VoiceSettings& settings) {
        // Returning before Load also keeps clips_ empty without a device, so no chunk is left to
        // free later.
        if (!open_ || clip.empty()) {
            return kNoVoice;
        }
        Mix_Chunk* chunk = Load(clip);
        if (chunk == nullptr) {
            return kNoVoice;
        }
        const int channel = FreeChannel();
        if (channel < 0) {
            return kNoVoice;
        }
        // The volume is set before the start, so not one sample plays too loud.
        Mix_Volume(channel, MixerVolume(settings));
        // The mixer counts extra repeats: -1 loops until halted, 0 plays once. On failure the
        // channel's entry is still kNoVoice, as FreeChannel left it.
        if (Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0) < 0) {
            return kNoVoice;
        }
        // Ids count up instead of reusing channel numbers: if voice 7 ran out on channel 0 and
        // voice 8 starts there, Stop(7) finds nothing and leaves voice 8 alone.
        const Voice voice = nextVoice_++;
        channelVoices_[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    // Only volume and mute take effect here; looping is fixed when the sound starts.
    void Apply(Voice voice, const VoiceSettings& settings) {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_Volume(channel, MixerVolume(settings));
        }
    }

    void Stop(Voice voice) {
        if (const int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            channelVoices_[static_cast<std::size_t>(channel)] = kNoVoice;
        }
    }

    bool IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

private:
    static void Warn(const char* reason) {
        Log::Warning(std::string("Audio: no sound device could be opened (") + reason +
                     "); the game runs without sound");
    }

    // The loaded samples of a clip, or null when its file cannot be loaded.
    Mix_Chunk* Load(const AudioClip& clip) {
        const std::string key = clip.file().string();
        if (auto found = clips_.find(key); found != clips_.end()) {
            return found->second.get();
        }
        ChunkPointer chunk(Mix_LoadWAV(key.c_str()));
        if (chunk == nullptr) {
            Log::Warning("Audio: cannot load the sound file \"" + key + "\" (" + Mix_GetError() +
                         "); it plays as silence");
        }
        // A failed load is stored as null too, so later plays find it above and do not read the
        // disk again.
        return clips_.emplace(key, std::move(chunk)).first->second.get();
    }

    // A channel that is not sounding, or -1 when every channel is busy.
    int FreeChannel() {
        for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
            if (Mix_Playing(static_cast<int>(channel)) == 0) {
                channelVoices_[channel] = kNoVoice;
                return static_cast<int>(channel);
            }
        }
        return -1;
    }

    // The channel on which `voice` still sounds, or -1.
    int ChannelOf(Voice voice) const {
        if (voice == kNoVoice) {
            return -1;
        }
        for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
            if (channelVoices_[channel] == voice) {
                // An entry outlives a sound that ran out by itself, so the mixer is asked as well.
                return Mix_Playing(static_cast<int>(channel)) != 0 ? static_cast<int>(channel) : -1;
            }
        }
        return -1;
    }

    bool audioInitialised_ = false;
    bool open_ = false;
    std::map<std::string, ChunkPointer> clips_;
    // The voice each channel plays (or last played), by channel number.
    std::vector<Voice> channelVoices_;
    Voice nextVoice_ = 1;
};

MixerAudioBackend::MixerAudioBackend() : MixerAudioBackend(Options{}) {}

MixerAudioBackend::MixerAudioBackend(Options options) {
    if (deviceInUse.exchange(true)) {
        throw std::logic_error("only one mixer audio backend may exist at a time");
    }
    try {
        device_ = std::make_unique<Device>(options);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the flag is given back here.
        deviceInUse = false;
        throw;
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    // The mixer is closed before the flag is cleared, so a new backend cannot open it in between.
    device_.reset();
    deviceInUse = false;
}

bool MixerAudioBackend::isOpen() const {
    return device_->open();
}

AudioBackend::Voice MixerAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings) {
    return device_->Play(clip, settings);
}

void MixerAudioBackend::Apply(Voice voice, const VoiceSettings& settings) {
    device_->Apply(voice, settings);
}

void MixerAudioBackend::Stop(Voice voice) {
    device_->Stop(voice);
}

bool MixerAudioBackend::IsPlaying(Voice voice) const {
    return device_->IsPlaying(voice);
}

}  // namespace Platform
