#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Testing {

// The repository's top folder, as CTest hands it to the tests.
inline std::filesystem::path SourceDirectory() {
    const char* directory = std::getenv("ZINDARA_SOURCE_DIR");
    if (directory == nullptr || *directory == '\0') {
        throw std::runtime_error("ZINDARA_SOURCE_DIR is not set; run the tests through ctest");
    }
    return directory;
}

}  // namespace Testing
