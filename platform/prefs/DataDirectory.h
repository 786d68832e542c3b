#pragma once

#include <filesystem>

namespace Platform {

// Where the game keeps its saves unless told otherwise: "$XDG_DATA_HOME/zindara"
// when XDG_DATA_HOME is an absolute path, else "$HOME/.local/share/zindara"
// (HOME from the environment, else from the user database), else
// "./zindara-data" when no home is known. Nothing is created.
std::filesystem::path DefaultDataDirectory();

}  // namespace Platform
