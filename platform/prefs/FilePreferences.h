#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/prefs/PreferenceEntries.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/WritePacer.h"

namespace Platform {

struct FilePreferencesOptions {
    // The file's name inside the data folder; its backup is "<name>.bak".
    std::string fileName = "prefs.json";
    // How long a change may wait for more changes before it is written.
    std::chrono::milliseconds writeDelay{500};
    // The least time from the start of one background write to the start of
    // the next: a change every frame costs one write a second, and no change
    // waits longer than a second (see WritePacer).
    std::chrono::milliseconds writeInterval{1000};
};

// The preferences store of the game: every entry in one file in a data folder
// (DefaultDataDirectory() unless the program is told another).
//
// - Reads and writes work on memory and are safe from any thread; a change is
//   put on disk by a background writer after writeDelay, and no sooner than
//   writeInterval after its previous write started, so a burst of saves costs
//   one write and a change every frame one write an interval. Flush() writes
//   now; the destructor flushes.
// - Each write replaces the file whole and atomically (see DurableFile), and
//   keeps the file it replaces as "<name>.bak". A process killed at any
//   moment leaves a file that loads, holding one of the states it wrote.
// - A file that cannot be read or is not a valid preferences file never stops
//   the game: it is renamed aside to "<name>.corrupt" (or ".corrupt.1", ...),
//   an error goes to the log, and the store starts from the backup, or empty
//   when the backup is bad too (kept aside the same way).
// - One entry the store cannot hold costs only itself: its JSON text is kept
//   as a text entry (see PreferencesFileFormat), reported once, and the next
//   write puts the kept text in the file.
// - A write that fails is reported at once, once for a run of failures, and
//   tried again after writeDelay; the first write that works again says so.
//   These reports reach the log whatever its switch says (Log::Error).
class FilePreferences final : public Preferences {
public:
    // Loads the store from directory, creating the folder when it is missing.
    explicit FilePreferences(std::filesystem::path directory, FilePreferencesOptions options = {});
    ~FilePreferences() override;

    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;

    // Writes every change made so far, if any is pending, before returning.
    // Gives true when the file holds them all.
    bool Flush();

    const std::filesystem::path& FilePath() const { return filePath_; }
    const std::filesystem::path& BackupPath() const { return backupPath_; }

    // Files larger than this are taken as damaged.
    static constexpr std::size_t SizeLimit = std::size_t{64} << 20;

private:
    void Load();
    void MarkChanged();
    bool WritePending();
    void RunWriter();

    const std::filesystem::path directory_;
    const std::filesystem::path filePath_;
    const std::filesystem::path backupPath_;

    // Guards the entries and the state below it.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    PreferenceEntries entries_;
    WritePacer pacer_;  // pending while entries_ holds changes no write has taken
    bool stopping_ = false;
    bool lastWriteFailed_ = false;

    // Held for a whole write, so writes go to disk one at a time and in order.
    std::mutex writeMutex_;
    std::thread writer_;
};

}  // namespace Platform
