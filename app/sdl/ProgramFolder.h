#pragma once

#include <filesystem>

namespace App::Sdl {

// The folder that holds the running program's executable, or the working
// directory when the system cannot tell.
std::filesystem::path ProgramFolder();

}  // namespace App::Sdl
