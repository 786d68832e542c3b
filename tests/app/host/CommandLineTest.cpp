/*
 * Feeds argument lists to the command line parser and compares either the options it returns or
 * the message of the error it throws. Accepted lines are checked field by field in plain tests,
 * while refused ones are rows of a table run through one parameterized test. Both kinds go through
 * one small helper that turns a braced list into the parser's argument.
 */
#include "app/host/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using App::CommandLine;
using App::CommandLineError;
using App::ParseCommandLine;

// The views refer to string literals, which last as long as the program, so a result may be kept
// after the vector is gone.
CommandLine Parse(const std::vector<std::string_view>& arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsOpensTheDefaultWindowAndRunsUntilClosed) {
    const CommandLine line = Parse({});
    EXPECT_FALSE(line.showHelp);
    EXPECT_FALSE(line.options.headless);
    // An empty optional means no limit was given, which is not the same as a limit of zero.
    EXPECT_FALSE(line.options.frames);
    EXPECT_FALSE(line.options.scriptFile);
    EXPECT_FALSE(line.options.screenshotFile);
    EXPECT_FALSE(line.options.dataDirectory);
    EXPECT_EQ(line.options.width, 540);
    EXPECT_EQ(line.options.height, 960);
    EXPECT_FALSE(line.options.reportFrameTimes);
}

TEST(CommandLine, ReadsEveryOptionWithItsValueAfterASpaceOrAnEqualsSign) {
    // Mixes both spellings in one line: --frames takes the next argument, --script the part after
    // its equals sign, and the flags take nothing, so a wrong step over one option would misread
    // those after it.
    const CommandLine line =
        Parse({"--headless", "--frames", "600", "--script=run.txt", "--screenshot", "last.png",
               "--data-dir=/tmp/saves", "--assets-dir", "assets", "--size=720x1280", "--frame-report"});
    EXPECT_TRUE(line.options.headless);
    EXPECT_EQ(line.options.frames, 600);
    EXPECT_EQ(line.options.scriptFile, "run.txt");
    EXPECT_EQ(line.options.screenshotFile, "last.png");
    EXPECT_EQ(line.options.dataDirectory, "/tmp/saves");
    EXPECT_EQ(line.options.assetsDirectory, "assets");
    EXPECT_EQ(line.options.width, 720);
    EXPECT_EQ(line.options.height, 1280);
    EXPECT_TRUE(line.options.reportFrameTimes);
}

TEST(CommandLine, HeadlessRunsCanSaveAScreenshot) {
    const CommandLine line = Parse({"--headless", "--frames", "5", "--screenshot", "shot.png"});
    EXPECT_TRUE(line.options.headless);
    EXPECT_EQ(line.options.screenshotFile, "shot.png");
}

TEST(CommandLine, HelpInEitherSpellingAsksForTheUsage) {
    EXPECT_TRUE(Parse({"--help"}).showHelp);
    EXPECT_TRUE(Parse({"-h"}).showHelp);
    EXPECT_NE(App::UsageText().find("--headless"), std::string::npos);
}

TEST(CommandLine, TheLastOfARepeatedOptionCounts) {
    EXPECT_EQ(Parse({"--frames", "3", "--frames=9"}).options.frames, 9);
}

struct BadLine {
    std::vector<std::string_view> arguments;
    // A piece of the message that tells the user what is wrong.
    std::string says;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadLine's namespace;
// failures then show the arguments as text.
void PrintTo(const BadLine& line, std::ostream* out) {
    for (const std::string_view argument : line.arguments) {
        *out << argument << ' ';
    }
}

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrors, AreRefusedWithAMessageNamingTheProblem) {
    try {
        Parse(GetParam().arguments);
        // FAIL returns from the test without throwing, so the handler below sees only the parser's
        // own error type.
        FAIL() << "accepted a bad command line";
    } catch (const CommandLineError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    }
}

// Zero, a negative number, trailing text and a number too large for a 32-bit int are all refused
// for --frames.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineErrors,
                         ::testing::Values(BadLine{{"--fast"}, "unknown option '--fast'"},
                                           BadLine{{"run.txt"}, "unexpected argument 'run.txt'"},
                                           BadLine{{"--frames"}, "--frames needs a value"},
                                           BadLine{{"--frames", "0"}, "from 1 up, not '0'"},
                                           BadLine{{"--frames", "-4"}, "from 1 up, not '-4'"},
                                           BadLine{{"--frames", "12x"}, "from 1 up, not '12x'"},
                                           BadLine{{"--frames", "99999999999999"}, "from 1 up"},
                                           BadLine{{"--frames="}, "--frames needs a value that is not empty"},
                                           BadLine{{"--script"}, "--script needs a value"},
                                           BadLine{{"--headless=yes"}, "--headless takes no value"},
                                           BadLine{{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
                                           BadLine{{"--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
                                           BadLine{{"--size", "540x99999"}, "--size needs WIDTHxHEIGHT"}));

}  // namespace
