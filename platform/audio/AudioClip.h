#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace Platform {

// A sound file to play: a reference by path, not the samples. The backend that
// plays a clip loads its file on first use and keeps it for later plays; a clip
// whose file cannot be read plays as silence. An empty clip names no file.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::filesystem::path file) : file_(std::move(file)) {}

    // The sound file, as given (absolute, or relative to the working directory).
    const std::filesystem::path& file() const { return file_; }
    // The file's name without its folder and extension ("tap" for ".../tap.wav").
    std::string name() const { return file_.stem().string(); }
    bool empty() const { return file_.empty(); }

    // Two clips are the same clip when they name the same file.
    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    std::filesystem::path file_;
};

}  // namespace Platform
