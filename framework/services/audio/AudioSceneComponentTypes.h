#pragma once

namespace Platform {
class ComponentTypes;
}

namespace Modules::Audio {

// Registers "AudioContainer" {"audioSource": path, "melodySource": path} for
// scene files: the scene's sound and melody sources, found by path from the
// container's object once the tree is built. A path that leads to no
// AudioSource is an error; a missing member leaves that source unset.
void RegisterAudioSceneComponentTypes(Platform::ComponentTypes& types);

}  // namespace Modules::Audio
