/*
 * Checks that a folder can be prepared for writing and that a file's content is replaced
 * completely or not at all. Failures are provoked with FileFaults, whose Scoped object makes file
 * operations fail with a chosen errno value while it lives.
 */
#include "platform/prefs/DurableFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/FileFaults.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Platform::DurableFile;
using Platform::FileFaults;

TEST(DurableFileCheckFolder, MakesAMissingFolderAndLeavesNoProbeBehind) {
    Testing::TempDirectory directory;
    std::string error;
    // Both "a" and "b" are missing, so the parent has to be created as well.
    EXPECT_TRUE(DurableFile::CheckFolder(directory / "a" / "b", ".probe", &error)) << error;
    EXPECT_TRUE(fs::is_directory(directory / "a" / "b"));
    EXPECT_TRUE(fs::is_empty(directory / "a" / "b"));
}

TEST(DurableFileCheckFolder, RefusesAFileAndAFolderThatTakesNoNewFile) {
    Testing::TempDirectory directory;
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the checks use it.
    std::ofstream(directory / "file") << "x";
    fs::create_directory(directory / "locked");
    // The function returns an errno value for a path, or 0 for no fault. Permission bits would not
    // do here, because they do not stop root.
    const FileFaults::Scoped refuse(
        [&](const fs::path& path) { return path.parent_path() == directory / "locked" ? EACCES : 0; });
    const struct {
        fs::path folder;
        std::string says;
    } cases[] = {
        {directory / "file", "file"},
        {directory / "file" / "under", "cannot create the folder"},
        {directory / "locked",
         "cannot create " + (directory / "locked" / ".probe").string() + ": Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        std::string error;
        EXPECT_FALSE(DurableFile::CheckFolder(c.folder, ".probe", &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(FileFaults, AFaultMakesAReplaceFailAndKeepsTheOldContent) {
    Testing::TempDirectory directory;
    const fs::path file = directory / "state.json";
    ASSERT_TRUE(DurableFile::Replace(file, "old", std::nullopt, nullptr));
    std::string error;
    {
        // This fault hits every path, so the block must end before the later Replace can succeed.
        const FileFaults::Scoped full([](const fs::path&) { return ENOSPC; });
        EXPECT_FALSE(DurableFile::Replace(file, "new", std::nullopt, &error));
    }
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    // The failed Replace must leave the earlier content whole, neither emptied nor partly
    // overwritten.
    EXPECT_EQ(DurableFile::Read(file, 100).text, "old");
    EXPECT_TRUE(DurableFile::Replace(file, "new", std::nullopt, nullptr)) << "the fault ends with its scope";
}

}  // namespace
