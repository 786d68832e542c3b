/*
 * Checks a preferences store that keeps its entries in a JSON file, with the previous file as a
 * backup. Changes are made in memory and reach the disk by Flush, by a background writer or when
 * the store is destroyed, so many tests close one store and open another over the same folder. The
 * tests then damage, remove or block the files and check what is loaded, what is kept aside and
 * what is logged. Temporary folders keep the tests apart, and log captures hold the messages they
 * count.
 */
#include "platform/prefs/FilePreferences.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferencesFileFormat.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Platform::FilePreferences;
using Platform::FilePreferencesOptions;
using Platform::LogLevel;
using Platform::PreferenceEntries;
using Platform::PreferencesFileFormat;

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a caller
// cannot tell it from an empty file.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the whole content, and the stream closes on return, so a store opened next sees the new
// bytes.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// Goes through the same parser as the store but past the store itself, so a test sees what is on
// disk and not what is in memory.
std::optional<PreferenceEntries> ParseFile(const fs::path& path) {
    return PreferencesFileFormat::Parse(ReadText(path), nullptr);
}

class FilePreferencesTest : public ::testing::Test {
protected:
    // Leaves a main file holding {"state": second} and a backup holding {"state": first}.
    void SaveTwoStates(int first, int second) {
        FilePreferences prefs(directory.Path());
        prefs.SetInt("state", first);
        // Each Flush makes a write of its own, and the second write turns the first file into the
        // backup. Without this one, both changes could go out together and state first would never
        // reach the disk.
        ASSERT_TRUE(prefs.Flush());
        prefs.SetInt("state", second);
        ASSERT_TRUE(prefs.Flush());
    }

    Testing::LogCapture log;
    // Members are initialised in the order they are declared, so the folder must stay above the
    // two paths built from it.
    Testing::TempDirectory directory;
    const fs::path main = directory / "prefs.json";
    const fs::path backup = directory / "prefs.json.bak";
};

TEST_F(FilePreferencesTest, AStoreReopenedOverTheSameFolderSeesTheSavedEntries) {
    {
        // No Flush is called, so the destructor at the end of this block has to save the entries
        // before the second store opens.
        FilePreferences first(directory.Path());
        first.SetString("player_data_save_key", "ewB9AA==");
        first.SetInt("sound", 3);
        // The two escaped bytes are one non-ASCII letter in UTF-8 and must come back unchanged.
        first.SetString("nickname", "Zo\xC3\xAB");
    }
    FilePreferences second(directory.Path());
    EXPECT_EQ(second.GetString("player_data_save_key"), "ewB9AA==");
    EXPECT_EQ(second.GetInt("sound"), 3);
    EXPECT_EQ(second.GetString("sound"), "") << "an integer entry stays an integer";
    EXPECT_EQ(second.GetString("nickname"), "Zo\xC3\xAB");
    EXPECT_TRUE(log.AtLeast(LogLevel::Warning).empty());
}

TEST_F(FilePreferencesTest, FlushPutsEveryChangeOnDiskBeforeItReturns) {
    // With a delay of an hour the background writer cannot do the saving within the test, so what
    // is on disk comes from Flush.
    FilePreferences prefs(directory.Path(), {.writeDelay = std::chrono::hours(1)});
    prefs.SetInt("a", 1);
    prefs.SetString("b", "two");
    ASSERT_TRUE(prefs.Flush());
    PreferenceEntries expected;
    expected.SetInt("a", 1);
    expected.SetString("b", "two");
    EXPECT_EQ(ParseFile(main), expected);
}

TEST_F(FilePreferencesTest, TheBackgroundWriterSavesAChangeWithoutAFlush) {
    FilePreferences prefs(directory.Path(), {.writeDelay = std::chrono::milliseconds(10)});
    prefs.SetInt("a", 5);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::optional<PreferenceEntries> onDisk;
    // The file may not exist yet when polling starts; an attempt that yields no entries just
    // counts as not saved yet.
    while (std::chrono::steady_clock::now() < giveUp) {
        onDisk = ParseFile(main);
        if (onDisk && onDisk->GetInt("a") == 5) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->GetInt("a"), 5);
}

TEST_F(FilePreferencesTest, AFileWithoutChangesIsNotWritten) {
    FilePreferences prefs(directory.Path());
    // With nothing to save, Flush succeeds without creating a file.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_FALSE(fs::exists(main));
}

TEST_F(FilePreferencesTest, EachWriteKeepsThePreviousFileAsTheBackup) {
    SaveTwoStates(1, 2);
    EXPECT_EQ(ParseFile(main)->GetInt("state"), 2);
    EXPECT_EQ(ParseFile(backup)->GetInt("state"), 1);
    // The temporary file must be gone once a write has finished.
    EXPECT_FALSE(fs::exists(directory / "prefs.json.tmp"));
}

TEST_F(FilePreferencesTest, AMissingDataFolderIsCreated) {
    const fs::path nested = directory / "a" / "b" / "zindara";
    {
        FilePreferences prefs(nested);
        prefs.SetInt("x", 1);
    }
    EXPECT_EQ(FilePreferences(nested).GetInt("x"), 1);
}

// Texts that make the whole file unusable, unlike a single entry the store cannot hold. The long
// version number is 2^64 + 1, which would wrap to 1 in 64 unsigned bits and pass as the valid
// version. The text of zero bytes needs its explicit length, since a plain C string would end at
// the first one. The last text is well-formed, but its 20000 nested arrays must be refused without
// exhausting the stack.
const std::string damagedTexts[] = {
    "",
    "{",
    "[]",
    "{\"version\":1,\"entries\":{\"a\":1}",  // cut short
    "{\"version\":2,\"entries\":{}}",
    "{\"version\":18446744073709551617,\"entries\":{}}",
    "{\"version\":1}",
    "{\"version\":1,\"entries\":[]}",
    "{\"version\":1,\"entries\":{\"a\":1.5",  // an entry of its own cut short
    "{\"version\":1,\"entries\":{\"a\":\"\xC3\"}}",
    std::string("\0\0\0\0", 4),
    "{\"version\":1,\"entries\":{\"a\":" + std::string(20000, '[') + std::string(20000, ']') + "}}",
};

TEST_F(FilePreferencesTest, ADamagedMainFileIsKeptAsideAndTheBackupLoads) {
    for (const auto& damaged : damagedTexts) {
        // A fresh folder for each text keeps the name prefs.json.corrupt free; in a shared one
        // later copies would get numbered names.
        Testing::TempDirectory folder;
        {
            FilePreferences prefs(folder.Path());
            prefs.SetInt("state", 1);
            ASSERT_TRUE(prefs.Flush());
            // State 2 is saved when the store closes, which moves state 1 into the backup. That is
            // why 1 is expected after the main file is damaged.
            prefs.SetInt("state", 2);
        }
        WriteText(folder / "prefs.json", damaged);
        // Started after the set-up, so it holds just the messages of the reopening.
        Testing::LogCapture captured;
        FilePreferences reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("state"), 1) << damaged;
        EXPECT_EQ(ReadText(folder / "prefs.json.corrupt"), damaged);
        // The damaged file is moved and not copied, and loading from the backup does not write a
        // new main file at once.
        EXPECT_FALSE(fs::exists(folder / "prefs.json"));
        EXPECT_TRUE(captured.AnyContains("kept aside as " + (folder / "prefs.json.corrupt").string()))
            << damaged;
        EXPECT_TRUE(captured.AnyContains("restored from the backup")) << damaged;
    }
}

// Entries of a valid file that the store cannot hold, each beside a good
// player record: {the entry's JSON text, what the message calls it}.
const std::pair<const char*, const char*> unheldEntries[] = {
    {"1.5", "a number with a fraction"},
    {"-0.0", "a number with a fraction"},
    {"null", "a JSON null"},
    {"2147483648", "an integer beyond 32 bits"},
    {"-2147483649", "an integer beyond 32 bits"},
    {"18446744073709551615", "an integer beyond 32 bits"},
    {"true", "a JSON boolean"},
    {"[1,{\"b\":2}]", "a JSON array"},
    {"{\"b\":\"c\"}", "a JSON object"},
};

TEST_F(FilePreferencesTest, AnEntryTheStoreCannotHoldIsKeptAsideAloneAndTheRestLoads) {
    for (const auto& [json, kind] : unheldEntries) {
        Testing::TempDirectory folder;
        // The unusable entry stands between two good ones, so the check covers entries on both
        // sides of it.
        WriteText(folder / "prefs.json", std::string("{\"version\":1,\"entries\":{\"player_data_save_key\":"
                                                     "\"ewB9AA==\",\"a\":") +
                                             json + ",\"sound\":3}}");
        Testing::LogCapture captured;
        {
            // No setter is called in this block, yet the file is rewritten when it ends: keeping
            // an entry aside counts as a change to save.
            FilePreferences prefs(folder.Path());
            EXPECT_EQ(prefs.GetString("player_data_save_key"), "ewB9AA==") << json;
            EXPECT_EQ(prefs.GetInt("sound"), 3) << json;
            EXPECT_FALSE(prefs.HasKey("a")) << json;
            // The value survives as a string holding its JSON text, so 1.5 is kept as the text
            // "1.5" and an array as its full source.
            EXPECT_EQ(prefs.GetString("a.unreadable"), json);
        }
        // One bad entry does not condemn the file, so the file itself is not kept aside.
        EXPECT_FALSE(fs::exists(folder / "prefs.json.corrupt")) << json;
        const auto errors = captured.AtLeast(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << json;
        EXPECT_NE(errors[0].find("\"a\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(kind), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept as \"a.unreadable\""), std::string::npos) << errors[0];

        // The file is written again as version 1 with the kept text, so the
        // next start reports nothing.
        const std::string rewritten = ReadText(folder / "prefs.json");
        // A search with rfind from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(rewritten.rfind("{\"version\":1,", 0), 0u) << rewritten;
        Testing::LogCapture again;
        FilePreferences reopened(folder.Path());
        EXPECT_EQ(reopened.GetString("a.unreadable"), json);
        EXPECT_EQ(reopened.GetInt("sound"), 3);
        EXPECT_TRUE(again.AtLeast(LogLevel::Warning).empty()) << json;
    }
}

TEST(PreferencesFileFormat, AKeptAsideTextNeverTakesTheNameOfAnotherEntry) {
    std::vector<PreferencesFileFormat::SetAsideEntry> setAside;
    // The name a.unreadable is taken by "older" and a.unreadable.1 by 7, so the text of a goes to
    // a.unreadable.2. The text of b is already stored under b.unreadable, so that entry is reused.
    const auto entries = PreferencesFileFormat::Parse(
        "{\"version\":1,\"entries\":{\"a\":1.5,\"b\":null,\"a.unreadable\":\"older\","
        "\"b.unreadable\":\"null\",\"a.unreadable.1\":7}}",
        nullptr, &setAside);
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(entries->GetString("a.unreadable"), "older");
    EXPECT_EQ(entries->GetInt("a.unreadable.1"), 7);
    EXPECT_EQ(entries->GetString("a.unreadable.2"), "1.5");
    EXPECT_EQ(entries->GetString("b.unreadable"), "null") << "the same text kept before is not kept twice";
    EXPECT_EQ(entries->Size(), 4u);
    // Both entries are reported, including b, which needed no new entry.
    ASSERT_EQ(setAside.size(), 2u);
    EXPECT_EQ(setAside[0].key, "a");
    EXPECT_EQ(setAside[0].keptAs, "a.unreadable.2");
    EXPECT_EQ(setAside[1].keptAs, "b.unreadable");
}

TEST_F(FilePreferencesTest, AfterFallingBackTheNextWriteKeepsTheGoodBackup) {
    SaveTwoStates(1, 2);
    WriteText(main, "garbage");
    {
        FilePreferences prefs(directory.Path());
        // The store has loaded state 1 from the backup. Its next write must not put the damaged
        // text in the backup's place, or the last good copy would be lost.
        prefs.SetInt("state", 3);
    }
    EXPECT_EQ(ParseFile(main)->GetInt("state"), 3);
    EXPECT_EQ(ParseFile(backup)->GetInt("state"), 1);
    EXPECT_EQ(ReadText(directory / "prefs.json.corrupt"), "garbage");
}

TEST_F(FilePreferencesTest, DamagedMainAndBackupGiveAnEmptyStoreAndBothAreKeptAside) {
    SaveTwoStates(1, 2);
    WriteText(main, "bad main");
    // The backup is cut short in the middle of the JSON, so neither file can be loaded.
    WriteText(backup, "{\"version\":1,\"entries\":");
    FilePreferences prefs(directory.Path());
    EXPECT_FALSE(prefs.HasKey("state"));
    EXPECT_EQ(ReadText(directory / "prefs.json.corrupt"), "bad main");
    EXPECT_EQ(ReadText(directory / "prefs.json.bak.corrupt"), "{\"version\":1,\"entries\":");
    EXPECT_TRUE(log.AnyContains("preferences start empty"));
    EXPECT_EQ(log.AtLeast(LogLevel::Warning).size(), 3u);
}

TEST_F(FilePreferencesTest, EarlierCopiesKeptAsideAreNeverOverwritten) {
    // The rounds share one folder, so each new copy meets the earlier ones: the first takes the
    // plain name, the second adds .1 and the third .2.
    for (const char* damaged : {"first", "second", "third"}) {
        SaveTwoStates(1, 2);
        WriteText(main, damaged);
        // Opening the store is enough to move the damaged file aside; no change or Flush is
        // needed.
        FilePreferences prefs(directory.Path());
    }
    EXPECT_EQ(ReadText(directory / "prefs.json.corrupt"), "first");
    EXPECT_EQ(ReadText(directory / "prefs.json.corrupt.1"), "second");
    EXPECT_EQ(ReadText(directory / "prefs.json.corrupt.2"), "third");
}

TEST_F(FilePreferencesTest, AMainFileThatIsNotARegularFileIsKeptAside) {
    SaveTwoStates(1, 2);
    fs::remove(main);
    // A folder in the file's place cannot be read as a file, and it must be moved away whole to
    // free the name for later writes.
    fs::create_directory(main);
    FilePreferences prefs(directory.Path());
    EXPECT_EQ(prefs.GetInt("state"), 1);
    EXPECT_TRUE(fs::is_directory(directory / "prefs.json.corrupt"));
}

TEST_F(FilePreferencesTest, AMissingMainFileLoadsFromTheBackup) {
    SaveTwoStates(1, 2);
    fs::remove(main);
    FilePreferences prefs(directory.Path());
    // The backup is one write behind, so the result is the older state 1 and not 2.
    EXPECT_EQ(prefs.GetInt("state"), 1);
    EXPECT_TRUE(log.AnyContains("restored from the backup"));
}

TEST_F(FilePreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    // The long delay keeps the background writer out, so the failures counted below come from the
    // two Flush calls.
    FilePreferences prefs(directory.Path(), {.writeDelay = std::chrono::hours(1)});
    // A folder where the temporary file must go makes every write fail.
    fs::create_directory(directory / "prefs.json.tmp");
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(log.AtLeast(LogLevel::Warning).size(), 1u) << "one warning for a run of failures";
    EXPECT_TRUE(log.AnyContains("cannot save preferences"));
    fs::remove(directory / "prefs.json.tmp");
    // No setter has run since the failures, so this also shows that a failed write leaves the
    // change pending.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(ParseFile(main)->GetInt("a"), 1);
}

// Waits up to ten seconds for condition; gives whether it came true.
template <class Condition>
bool Eventually(Condition condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        // The deadline is looked at only after the condition has failed, so the condition is tried
        // at least once, and once more after the last sleep.
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST_F(FilePreferencesTest, TheBackgroundWriterTellsAFailureAtOnceAndItsEndEvenWithTheLogOff) {
    Platform::Log::SetEnabled(false);  // as the game does at start; the capture switches it back
    FilePreferences prefs(directory.Path(), {.writeDelay = std::chrono::milliseconds(2),
                                             .writeInterval = std::chrono::milliseconds(2)});
    // A folder where the temporary file must go makes every write fail, even as root.
    fs::create_directory(directory / "prefs.json.tmp");
    prefs.SetInt("a", 1);
    ASSERT_TRUE(Eventually([&] { return log.AnyContains("cannot save preferences"); }));
    // Changed while writes are failing: the later save must contain this value and not the one
    // from the first failed attempt.
    prefs.SetInt("a", 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // many more failed writes
    const auto errors = log.AtLeast(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << "one error for a run of failures";
    EXPECT_NE(errors[0].find((directory / "prefs.json").string()), std::string::npos) << errors[0];

    fs::remove(directory / "prefs.json.tmp");  // space freed again
    // Neither a setter nor Flush is called after the folder is removed, so the writer has to retry
    // by itself.
    ASSERT_TRUE(Eventually([&] { return log.AnyContains("saved to " + main.string() + " again"); }));
    EXPECT_EQ(ParseFile(main)->GetInt("a"), 2);
    // The recovery message is not an error, so the count stays at one.
    EXPECT_EQ(log.AtLeast(LogLevel::Error).size(), 1u);
}

TEST_F(FilePreferencesTest, FileNameCanBeChosen) {
    {
        FilePreferences prefs(directory.Path(), {.fileName = "settings.json"});
        prefs.SetInt("a", 1);
    }
    EXPECT_TRUE(fs::exists(directory / "settings.json"));
    // The reopened store needs the same option, as the default name would lead it to prefs.json.
    EXPECT_EQ(FilePreferences(directory.Path(), {.fileName = "settings.json"}).GetInt("a"), 1);
}

TEST(PreferencesFileFormat, KeepsEachEntryKind) {
    PreferenceEntries entries;
    entries.SetString("text", "1");
    entries.SetInt("number", 1);
    entries.SetString("empty", "");
    const std::string text = PreferencesFileFormat::Format(entries);
    // Keys come out sorted and not in the order they were set, and the quotes are what tells the
    // text "1" from the number 1.
    EXPECT_EQ(text, "{\"version\":1,\"entries\":{\"empty\":\"\",\"number\":1,\"text\":\"1\"}}\n");
    EXPECT_EQ(PreferencesFileFormat::Parse(text, nullptr), entries);
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // A null value removes the variable; the final 1 lets setenv replace an existing one.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set at all, which the destructor restores differently from a
    // variable set to an empty string.
    std::optional<std::string> old_;
};

TEST(DefaultDataDirectory, FollowsXdgDataHomeThenHome) {
    // Stays in force for the whole test, while each block below sets XDG_DATA_HOME and restores it
    // when it ends.
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(Platform::DefaultDataDirectory(), fs::path("/data/home/zindara"));
    }
    {
        // A relative path is ignored, so the folder under HOME is used, just as when the variable
        // is empty or unset.
        ScopedEnvironment data("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(Platform::DefaultDataDirectory(), fs::path("/home/player/.local/share/zindara"));
    }
    {
        ScopedEnvironment data("XDG_DATA_HOME", "");
        EXPECT_EQ(Platform::DefaultDataDirectory(), fs::path("/home/player/.local/share/zindara"));
    }
    {
        ScopedEnvironment data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Platform::DefaultDataDirectory(), fs::path("/home/player/.local/share/zindara"));
    }
}

}  // namespace
