// The diagram reader: one logged line per connection, and documents it refuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/ui/flow/XmlParser.h"
#include "support/LogCapture.h"
#include "support/SourceDirectory.h"
#include "support/TempDirectory.h"

namespace {

using Modules::States::XmlParser;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string ReadFixture() {
    std::ifstream file(Testing::SourceDirectory() / "tests/framework/ui/flow/fixtures/diagram.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(XmlParser, LogsOneLineSourceToTargetPerConnectionOfTheDiagram) {
    Testing::LogCapture log;
    XmlParser parser;
    parser.asset = ReadFixture();
    // Cells are named by their value, or by their id when it is empty; a cell
    // defined after the edge that names it is still found; an edge without a
    // target is no connection.
    const std::vector<std::string> expected{"Menu -> Game", "Game -> pause", "pause -> Menu"};
    EXPECT_EQ(parser.Parse(), expected);
    EXPECT_EQ(log.AtLeast(Platform::LogLevel::Info), expected);
}

TEST(XmlParser, ADocumentThatIsNotWellFormedGivesNoLinesAndAnErrorNamingTheLine) {
    Testing::LogCapture log;
    XmlParser parser;
    parser.asset = "<mxfile>\n<mxCell id=\"a\" source=\"x\" target=\"y\">\n</mxfile>";
    EXPECT_THAT(parser.Parse(), IsEmpty());
    EXPECT_THAT(log.AtLeast(Platform::LogLevel::Error), ElementsAre(HasSubstr("at line 3")));
}

TEST(XmlParser, AnExternalEntityIsNeverLoaded) {
    Testing::TempDirectory directory;
    directory.Write("secret.txt", "the secret");
    Testing::LogCapture log;
    XmlParser parser;
    parser.asset = "<?xml version=\"1.0\"?>\n<!DOCTYPE mxfile [<!ENTITY leak SYSTEM \"file://" +
                   (directory / "secret.txt").string() +
                   "\">]>\n<mxfile><mxCell id=\"a\" value=\"&leak;\" />"
                   "<mxCell id=\"e\" source=\"a\" target=\"a\" /></mxfile>";
    const auto lines = parser.Parse();
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_FALSE(log.AnyContains("the secret"));
    EXPECT_THAT(log.AtLeast(Platform::LogLevel::Error), ElementsAre(HasSubstr("not readable")));
}

}  // namespace
