#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace Platform {

class ComponentTypes;

// Registers "AudioSource" for templates: {"type": "AudioSource", "clip": path,
// "volume": 0..1, "mute": bool, "loop": bool}. Every source plays through
// `backend`; the clip path is relative to `clipRoot` (the asset root) and
// must stay inside it.
void RegisterAudioComponentTypes(ComponentTypes& types, std::shared_ptr<AudioBackend> backend,
                                 std::filesystem::path clipRoot);

}  // namespace Platform
