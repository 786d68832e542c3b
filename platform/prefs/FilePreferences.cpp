#include "platform/prefs/FilePreferences.h"

#include <system_error>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/prefs/DurableFile.h"
#include "platform/prefs/PreferencesFileFormat.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view corruptSuffix = ".corrupt";

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

enum class Outcome { Loaded, LoadedWithEntriesAside, Missing, Damaged };

// Reads one preferences file; a damaged one is moved aside and reported, and
// so is each entry kept aside on its own.
Outcome LoadFile(const fs::path& path, PreferenceEntries& entries) {
    const auto read = DurableFile::Read(path, FilePreferences::SizeLimit);
    if (read.status == DurableFile::ReadStatus::Missing) {
        return Outcome::Missing;
    }
    std::string problem;
    if (read.status == DurableFile::ReadStatus::Read) {
        std::vector<PreferencesFileFormat::SetAsideEntry> setAside;
        if (auto parsed = PreferencesFileFormat::Parse(read.text, &problem, &setAside)) {
            entries = std::move(*parsed);
            for (const auto& entry : setAside) {
                Log::Error("preferences entry \"" + entry.key + "\" in " + path.string() +
                           " cannot be held (" + entry.reason + "); its JSON text is kept as \"" +
                           entry.keptAs + "\" and the other entries load");
            }
            return setAside.empty() ? Outcome::Loaded : Outcome::LoadedWithEntriesAside;
        }
    } else {
        problem = "cannot be read: " + read.error;
    }
    std::string moveError;
    if (const auto keptAt = DurableFile::MoveAside(path, corruptSuffix, &moveError)) {
        Log::Error("preferences file " + path.string() + " is damaged (" + problem + "); kept aside as " +
                   keptAt->string());
    } else {
        Log::Error("preferences file " + path.string() + " is damaged (" + problem +
                   ") and could not be kept aside (" + moveError + ")");
    }
    return Outcome::Damaged;
}

}  // namespace

FilePreferences::FilePreferences(fs::path directory, FilePreferencesOptions options)
    : directory_(std::move(directory)),
      filePath_(directory_ / options.fileName),
      backupPath_(WithSuffix(filePath_, ".bak")),
      pacer_(options.writeDelay, options.writeInterval) {
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) {
        Log::Error("cannot create the data folder " + directory_.string() + ": " + error.message());
    }
    Load();
    writer_ = std::thread([this] { RunWriter(); });
}

FilePreferences::~FilePreferences() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
    WritePending();
}

void FilePreferences::Load() {
    const Outcome main = LoadFile(filePath_, entries_);
    if (main == Outcome::LoadedWithEntriesAside) {
        MarkChanged();  // the next write holds the kept texts, so they are reported once
    }
    if (main == Outcome::Loaded || main == Outcome::LoadedWithEntriesAside) {
        return;
    }
    const Outcome backup = LoadFile(backupPath_, entries_);
    if (backup == Outcome::LoadedWithEntriesAside) {
        MarkChanged();
    }
    if (backup == Outcome::Loaded || backup == Outcome::LoadedWithEntriesAside) {
        Log::Recovered("preferences restored from the backup " + backupPath_.string());
    } else if (main == Outcome::Damaged || backup == Outcome::Damaged) {
        Log::Error("preferences start empty: no readable file in " + directory_.string());
    }
}

bool FilePreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return entries_.Has(key);
}

std::string FilePreferences::GetString(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return entries_.GetString(key);
}

int FilePreferences::GetInt(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return entries_.GetInt(key);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(mutex_);
        entries_.SetString(key, value);
        MarkChanged();
    }
    wake_.notify_all();
}

void FilePreferences::SetInt(std::string_view key, int value) {
    {
        std::lock_guard lock(mutex_);
        entries_.SetInt(key, value);
        MarkChanged();
    }
    wake_.notify_all();
}

void FilePreferences::MarkChanged() {
    pacer_.Changed();
}

bool FilePreferences::Flush() {
    return WritePending();
}

bool FilePreferences::WritePending() {
    std::lock_guard writeLock(writeMutex_);
    PreferenceEntries snapshot;
    {
        std::lock_guard lock(mutex_);
        if (!pacer_.Pending()) {
            return true;
        }
        snapshot = entries_;
        pacer_.WriteStarted();  // changes made from here on mark the store again
    }
    std::string error;
    const bool written =
        DurableFile::Replace(filePath_, PreferencesFileFormat::Format(snapshot), backupPath_, &error);
    std::lock_guard lock(mutex_);
    if (!written) {
        if (!lastWriteFailed_) {
            Log::Error("cannot save preferences to " + filePath_.string() + " (" + error + "); will retry");
        }
        pacer_.WriteFailed();
    } else if (lastWriteFailed_) {
        Log::Recovered("preferences saved to " + filePath_.string() + " again");
    }
    lastWriteFailed_ = !written;
    return written;
}

void FilePreferences::RunWriter() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || pacer_.Pending(); });
        if (stopping_) {
            return;
        }
        // Let more changes gather, and keep the writes an interval apart.
        if (wake_.wait_until(lock, pacer_.DueAt(), [this] { return stopping_; })) {
            return;
        }
        if (!pacer_.Due()) {
            continue;  // a Flush took the changes meanwhile, or made them wait longer
        }
        lock.unlock();
        WritePending();
        lock.lock();
    }
}

}  // namespace Platform
