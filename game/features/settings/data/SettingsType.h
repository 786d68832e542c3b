#pragma once

#include <cstdint>

namespace Settings::Data {

// The settings switches as flags. Nothing in the game uses it.
enum class SettingsType : std::int32_t { None = 0, Sounds = 1, Music = 2, Vibrations = 4 };

}  // namespace Settings::Data
