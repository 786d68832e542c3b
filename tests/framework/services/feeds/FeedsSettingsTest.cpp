// The feeds' settings file and the endpoint bases it holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/services/feeds/FeedsAssetTypes.h"
#include "framework/services/feeds/FeedsSettings.h"
#include "platform/assets/AssetLoader.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using Modules::Remote::EndpointBase;
using Modules::Remote::FeedsSettings;
using testing::HasSubstr;

// The loader is local and gone on return; the shared pointer keeps the settings alive for the
// caller. Taking the root as a parameter lets the shipped file and the temporary ones go through
// the same steps.
std::shared_ptr<const FeedsSettings> Load(const std::filesystem::path& root, const std::string& path) {
    Platform::AssetTypes types;
    Modules::Remote::RegisterFeedsAssetTypes(types);
    Platform::AssetLoader loader(root, types);
    return loader.Load<FeedsSettings>(path);
}

TEST(FeedsSettings, TheShippedFileReadsAsHttpsBases) {
    const auto settings = Load(Testing::SourceDirectory() / "assets", "settings/FeedsSettings.json");
    EXPECT_EQ(settings->DatabaseBase().scheme, "https");
    EXPECT_FALSE(settings->DatabaseBase().domain.empty());
    EXPECT_EQ(settings->SheetsBase().scheme, "https");
    EXPECT_GT(settings->Http().timeout.count(), 0);
}

// Bases that are read, and what they make of a host prefix.
TEST(EndpointBase, ReadsSchemeDomainAndPort) {
    // Each pair is a base and its origin with the prefix "db". The prefix goes in front of the
    // domain with a dot, and a port appears only where the base gave one. The http rows all use
    // local hosts: localhost, a name ending in .localhost, and 127.0.0.1.
    const std::pair<const char*, const char*> cases[] = {
        {"https://data.example.com", "https://db.data.example.com"},
        {"https://data.example.com:8443", "https://db.data.example.com:8443"},
        {"http://localhost:8080", "http://db.localhost:8080"},
        {"http://feeds.localhost", "http://db.feeds.localhost"},
        {"http://127.0.0.1:9", "http://db.127.0.0.1:9"},
    };
    for (const auto& [text, origin] : cases) {
        EXPECT_EQ(EndpointBase::Parse(text).Origin("db"), origin) << text;
    }
    // Without a prefix the origin is the base as it was given.
    EXPECT_EQ(EndpointBase::Parse("https://sheets.example.com").Origin(), "https://sheets.example.com");
}

TEST(EndpointBase, RefusesWhatIsNotSchemeDomainAndPort) {
    // The second text is a fragment the error must contain, so each row also fixes which rule
    // refuses it. localhost.example.com counts as remote, because localhost only begins the name.
    // Ports 0 and 70000 lie outside 1 to 65535; the last two rows have no digits and a stray
    // letter.
    const std::pair<const char*, const char*> cases[] = {
        {"data.example.com", "no scheme"},
        {"http://data.example.com", "plain http"},
        {"http://localhost.example.com", "plain http"},
        {"ftp://data.example.com", "other than https"},
        {"https://data.example.com/path", "domain"},
        {"https://user@data.example.com", "domain"},
        {"https://data.example.com?x=1", "domain"},
        {"https://", "domain"},
        {"https://data..example.com", "domain"},
        {"https://data.example.com:0", "port"},
        {"https://data.example.com:70000", "port"},
        {"https://data.example.com:", "port"},
        {"https://data.example.com:80x", "port"},
    };
    for (const auto& [text, fragment] : cases) {
        try {
            // The result is dropped, since only the exception counts. Anything other than
            // invalid_argument escapes the catch and fails the test.
            EndpointBase::Parse(text);
            ADD_FAILURE() << "read " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(fragment)) << text;
        }
    }
}

TEST(FeedsSettings, ABrokenFileIsRefusedNamingTheMember) {
    // The first row holds a base that EndpointBase refuses for its plain http. Loaded from a file,
    // the same fault must be reported with the name of the member that holds it. The last two rows
    // give limits that are zero or negative.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"DatabaseBase": "http://data.example.com"})", "DatabaseBase"},
        {R"({"SheetsBase": 4})", "SheetsBase"},
        {R"({"TimeoutMilliseconds": 0})", "TimeoutMilliseconds"},
        {R"({"MaxResponseBytes": -1})", "MaxResponseBytes"},
    };
    for (const auto& [text, fragment] : cases) {
        // A new directory for each row, so every load reads only the file written for it.
        Testing::TempDirectory directory;
        directory.Write("Feeds.json", text);
        try {
            Load(directory.Path(), "Feeds.json");
            ADD_FAILURE() << "read " << text;
        } catch (const std::exception& error) {
            // The catch takes any standard exception, because this test fixes the member's name in
            // the message and not the exception's type.
            EXPECT_THAT(error.what(), HasSubstr(fragment)) << text;
        }
    }
}

}  // namespace
