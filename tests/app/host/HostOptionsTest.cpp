/*
 * Checks the choice of assets folder: one set in the options is returned as given, and otherwise
 * it is worked out from the program's own folder.
 */
#include "app/host/HostOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/sdl/ProgramFolder.h"
#include "support/SourceDirectory.h"

namespace {

using App::AssetsDirectoryOf;
using App::HostOptions;

TEST(HostOptionsTest, TheAssetsFolderAskedForWinsOverTheOneBesideTheProgram) {
    HostOptions options;
    options.assetsDirectory = "/somewhere/else";
    EXPECT_EQ(AssetsDirectoryOf(options), "/somewhere/else");
}

TEST(HostOptionsTest, WithoutOneTheAssetsAreFoundFromTheProgramsOwnFolder) {
    const std::filesystem::path found = AssetsDirectoryOf(HostOptions{});
    // lexically_normal folds the ".." as text, without asking the disk whether the folder exists.
    EXPECT_EQ(found, (App::Sdl::ProgramFolder() / "../share/zindara").lexically_normal());
    // In the build tree that place leads to the repository's assets.
    EXPECT_TRUE(std::filesystem::equivalent(found, Testing::SourceDirectory() / "assets")) << found;
}

}  // namespace
