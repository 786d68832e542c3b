#include "platform/prefs/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/prefs/FileFaults.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::string Describe(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

void SetError(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
}

// Closes a descriptor on every path out of a scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes text to a new file at path and flushes it to the device.
bool WriteSynced(const fs::path& path, std::string_view text, std::string* error) {
    if (const int fault = FileFaults::ForCreate(path); fault != 0) {
        SetError(error, Describe("cannot create", path, fault));
        return false;
    }
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        SetError(error, Describe("cannot create", path, errno));
        return false;
    }
    if (!WriteAll(file.Get(), text)) {
        SetError(error, Describe("cannot write", path, errno));
        return false;
    }
    if (::fsync(file.Get()) != 0) {
        SetError(error, Describe("cannot flush", path, errno));
        return false;
    }
    if (!file.Close()) {
        SetError(error, Describe("cannot close", path, errno));
        return false;
    }
    return true;
}

bool SyncFolder(const fs::path& folder, std::string* error) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) {
        SetError(error, Describe("cannot open folder", folder, errno));
        return false;
    }
    if (::fsync(directory.Get()) != 0) {
        SetError(error, Describe("cannot flush folder", folder, errno));
        return false;
    }
    return true;
}

bool Exists(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Makes backup hold the current content of path. Best effort.
void KeepBackup(const fs::path& path, const fs::path& backup) {
    const fs::path staged = WithSuffix(backup, ".tmp");
    ::unlink(staged.c_str());
    bool stagedOk = ::link(path.c_str(), staged.c_str()) == 0;
    if (!stagedOk) {
        const auto current = DurableFile::Read(path, std::size_t{1} << 30);
        stagedOk =
            current.status == DurableFile::ReadStatus::Read && WriteSynced(staged, current.text, nullptr);
    }
    if (!stagedOk || ::rename(staged.c_str(), backup.c_str()) != 0) {
        ::unlink(staged.c_str());
    }
}

}  // namespace

DurableFile::ReadResult DurableFile::Read(const fs::path& path, std::size_t sizeLimit) {
    ReadResult result;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Failed;
            result.error = std::strerror(errno);
        }
        return result;
    }
    result.status = ReadStatus::Failed;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::size_t>(status.st_size) > sizeLimit) {
        result.error = "larger than " + std::to_string(sizeLimit) + " bytes";
        return result;
    }
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.error = std::strerror(errno);
            return result;
        }
        if (count == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > sizeLimit) {
            result.error = "larger than " + std::to_string(sizeLimit) + " bytes";
            return result;
        }
    }
    result.status = ReadStatus::Read;
    result.text = std::move(text);
    return result;
}

bool DurableFile::Replace(const fs::path& path, std::string_view text, const std::optional<fs::path>& backup,
                          std::string* error) {
    const fs::path staged = WithSuffix(path, ".tmp");
    if (!WriteSynced(staged, text, error)) {
        ::unlink(staged.c_str());
        return false;
    }
    if (backup && Exists(path)) {
        KeepBackup(path, *backup);
    }
    if (::rename(staged.c_str(), path.c_str()) != 0) {
        SetError(error, Describe("cannot rename over", path, errno));
        ::unlink(staged.c_str());
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return SyncFolder(folder, error);
}

bool DurableFile::CheckFolder(const fs::path& folder, std::string_view probeName, std::string* error) {
    std::error_code problem;
    fs::create_directories(folder, problem);
    if (problem) {
        SetError(error, "cannot create the folder " + folder.string() + ": " + problem.message());
        return false;
    }
    if (!fs::is_directory(folder, problem)) {
        SetError(error, folder.string() + " is not a folder");
        return false;
    }
    const fs::path probe = folder / std::string(probeName);
    const bool written = WriteSynced(probe, {}, error);
    ::unlink(probe.c_str());
    return written;
}

std::optional<fs::path> DurableFile::MoveAside(const fs::path& path, std::string_view suffix,
                                               std::string* error) {
    constexpr int attempts = 1000;
    for (int n = 0; n < attempts; ++n) {
        fs::path target = WithSuffix(path, suffix);
        if (n > 0) {
            target += "." + std::to_string(n);
        }
        if (Exists(target)) {
            continue;
        }
        if (::rename(path.c_str(), target.c_str()) != 0) {
            SetError(error, Describe("cannot rename", path, errno));
            return std::nullopt;
        }
        return target;
    }
    SetError(error, "no free name to keep " + path.string() + " aside");
    return std::nullopt;
}

}  // namespace Platform
