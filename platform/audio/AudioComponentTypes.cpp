/*
 * Teaches the component type table to make audio sources from template data. The registered
 * function keeps the shared backend and the clip root, and runs once for each "AudioSource" entry
 * being applied. It adds the source first and then sets only the fields the entry gives, so the
 * others keep the source's defaults.
 */
#include "platform/audio/AudioComponentTypes.h"

#include <stdexcept>
#include <utility>

#include "platform/assets/AssetPath.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

void RegisterAudioComponentTypes(ComponentTypes& types, std::shared_ptr<AudioBackend> backend,
                                 std::filesystem::path clipRoot) {
    if (backend == nullptr) {
        throw std::invalid_argument("audio sources of templates need an audio backend");
    }
    types.Register("AudioSource", [backend = std::move(backend), clipRoot = std::move(clipRoot)](
                                      GameObject& object, const Serialization::Json& data) {
        ComponentFields fields(object, data, "AudioSource");
        auto& source = object.AddComponent<AudioSource>(backend);
        if (auto clip = fields.String("clip")) {
            // The normalized path is both checked and stored, so with a clip root of "assets",
            // "sfx/../tap.wav" becomes "assets/tap.wav". An empty text skips the check and sets a
            // clip that names no file.
            const auto file = std::filesystem::path(*clip).lexically_normal();
            if (!clip->empty() && !StaysInsideAssetRoot(file)) {
                fields.Fail("clip", "must be a path inside the asset root");
            }
            source.SetClip(clip->empty() ? AudioClip() : AudioClip(clipRoot / file));
        }
        if (auto volume = fields.Float("volume")) {
            // SetVolume would quietly clamp 1.5 to 1, so the range is tested here to report the
            // mistake in the template.
            if (*volume < 0.0f || *volume > 1.0f) {
                fields.Fail("volume", "must lie between 0 and 1");
            }
            source.SetVolume(*volume);
        }
        if (auto mute = fields.Bool("mute")) {
            source.SetMute(*mute);
        }
        if (auto loop = fields.Bool("loop")) {
            source.SetLoop(*loop);
        }
        if (auto playOnAwake = fields.Bool("playOnAwake")) {
            source.SetPlayOnAwake(*playOnAwake);
        }
        // Comes last, after every supported field has been asked for.
        fields.RejectUnknown();
    });
}

}  // namespace Platform
