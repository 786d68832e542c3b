#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Whole-file reads and crash-safe replacement of small files.
class DurableFile {
public:
    enum class ReadStatus { Read, Missing, Failed };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;   // the content, when Read
        std::string error;  // why, when Failed
    };

    // The whole content of path. Missing when there is no such file; Failed
    // when it cannot be read, is not a regular file, or exceeds sizeLimit.
    static ReadResult Read(const std::filesystem::path& path, std::size_t sizeLimit);

    // Replaces the content of path with text so that, whenever the process
    // dies, path holds either its previous content or text in full: text goes
    // to "<path>.tmp" in the same folder, is flushed to the device, then
    // renamed over path, and the folder is flushed too. When backup is given
    // and path exists, backup is first made to hold path's previous content
    // (a hard link, or a copy where links are not supported); a backup that
    // cannot be made leaves the older backup in place and the write goes on.
    // Gives false with the reason in *error when text may not be on the device.
    static bool Replace(const std::filesystem::path& path, std::string_view text,
                        const std::optional<std::filesystem::path>& backup, std::string* error);

    // Makes `folder` (and the folders above it) when missing, and checks that
    // a file named `probeName` can be created and flushed in it; the file is
    // removed again. Gives false with the reason in *error when the folder
    // cannot hold files (it is a file, or cannot be written).
    static bool CheckFolder(const std::filesystem::path& folder, std::string_view probeName,
                            std::string* error);

    // Renames path to the first free name of "<path><suffix>", "<path><suffix>.1",
    // "<path><suffix>.2", ..., so no earlier file kept aside is overwritten.
    // Gives the new path, or nullopt with the reason in *error.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view suffix, std::string* error);
};

}  // namespace Platform
