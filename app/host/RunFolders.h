#pragma once

#include <filesystem>

#include "app/host/HostOptions.h"

namespace App {

// The assets folder a run loads from (AssetsDirectoryOf). Throws AssetsNotFoundError
// (app/host/Host.h) naming the folder searched when it is not there.
std::filesystem::path ExistingAssetsFolder(const HostOptions& options);

// The folder a run keeps its saves in (--data-dir, else the user's data
// folder), made when missing and checked to take a new file, so that a
// folder that cannot hold the saves is told at the start, not when the run
// ends. Throws HostError naming the folder and why.
std::filesystem::path WritableSavesFolder(const HostOptions& options);

}  // namespace App
