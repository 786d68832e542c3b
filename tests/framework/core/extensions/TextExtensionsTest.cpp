/*
 * Pins the conversion of text between letter cases and the check for absent or empty text. One
 * parameterized test serves five tables, one for each CaseType value used, and each row pairs a
 * source with its exact result. The tables fix the edge cases too: doubled separators, runs of
 * capitals and empty text. Separate tests cover bytes outside ASCII and an undefined case type.
 */
#include "framework/core/extensions/TextExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Modules::Common::Extensions::CaseType;
using Modules::Common::Extensions::TextExtensions;

struct CaseConversion {
    std::string source;
    CaseType type;
    std::string expected;
};

// Adds nothing to the base; it gives the tables below a common suite to attach to.
class ToCaseTest : public ::testing::TestWithParam<CaseConversion> {};

TEST_P(ToCaseTest, ConvertsTheTextToTheAskedCase) {
    const auto& [source, type, expected] = GetParam();
    EXPECT_EQ(TextExtensions::ToCase(source, type), expected);
}

// The rows fit one rule: a whitespace character or underscore is dropped when a letter, digit or
// underscore follows, and that follower is raised. In "a__b" the second underscore is the
// follower, so it stays and b is not raised. In "hello  world" the first space has no such
// follower and stays, while the second is dropped and raises w. A trailing underscore has no
// follower, and a hyphen is no separator.
INSTANTIATE_TEST_SUITE_P(Pascal, ToCaseTest,
                         ::testing::Values(CaseConversion{"hello world", CaseType::Pascal, "HelloWorld"},
                                           CaseConversion{"hello_world", CaseType::Pascal, "HelloWorld"},
                                           CaseConversion{"HelloWorld", CaseType::Pascal, "HelloWorld"},
                                           CaseConversion{"hello  world", CaseType::Pascal, "Hello World"},
                                           CaseConversion{"a__b", CaseType::Pascal, "A_b"},
                                           CaseConversion{" lead", CaseType::Pascal, "Lead"},
                                           CaseConversion{"tab\tnew\nline", CaseType::Pascal, "TabNewLine"},
                                           CaseConversion{"trailing_", CaseType::Pascal, "Trailing_"},
                                           CaseConversion{"x 1y", CaseType::Pascal, "X1y"},
                                           CaseConversion{"-dash", CaseType::Pascal, "-dash"},
                                           CaseConversion{"", CaseType::Pascal, ""}));

// The results equal the Pascal form with its first character lowered: "Hello_World" becomes
// "HelloWorld", then "helloWorld". The rest of a run of capitals is kept, as in "xMLReader".
INSTANTIATE_TEST_SUITE_P(Camel, ToCaseTest,
                         ::testing::Values(CaseConversion{"hello world", CaseType::Camel, "helloWorld"},
                                           CaseConversion{"XMLReader", CaseType::Camel, "xMLReader"},
                                           CaseConversion{"Hello_World", CaseType::Camel, "helloWorld"},
                                           CaseConversion{"x", CaseType::Camel, "x"},
                                           CaseConversion{"", CaseType::Camel, ""}));

// A hyphen goes only between a lowercase letter and a capital, then everything is lowered. "aBC"
// breaks after a but not between B and C, and "myXMLReader" does not break before Reader.
// Underscores and spaces stay, and a capital after an underscore gets no hyphen.
INSTANTIATE_TEST_SUITE_P(Kebab, ToCaseTest,
                         ::testing::Values(CaseConversion{"HelloWorld", CaseType::Kebab, "hello-world"},
                                           CaseConversion{"aBC", CaseType::Kebab, "a-bc"},
                                           CaseConversion{"myXMLReader", CaseType::Kebab, "my-xmlreader"},
                                           CaseConversion{"aBcD", CaseType::Kebab, "a-bc-d"},
                                           CaseConversion{"hello_World here", CaseType::Kebab,
                                                          "hello_world here"},
                                           CaseConversion{"", CaseType::Kebab, ""}));

// Unlike Kebab, a run of capitals also breaks before its last one when a lowercase letter follows,
// so "XMLReader" splits before "Re". In "aBC" nothing follows C, which leaves "bc" together. An
// underscore already in the text does not stop this break, so "Hello_World" ends up with two.
INSTANTIATE_TEST_SUITE_P(Snake, ToCaseTest,
                         ::testing::Values(CaseConversion{"HelloWorld", CaseType::Snake, "hello_world"},
                                           CaseConversion{"helloWorld", CaseType::Snake, "hello_world"},
                                           CaseConversion{"XMLReader", CaseType::Snake, "xml_reader"},
                                           CaseConversion{"myXMLReader", CaseType::Snake, "my_xml_reader"},
                                           CaseConversion{"aBC", CaseType::Snake, "a_bc"},
                                           CaseConversion{"Hello_World", CaseType::Snake, "hello__world"},
                                           CaseConversion{"xAbC", CaseType::Snake, "x_ab_c"},
                                           CaseConversion{"A", CaseType::Snake, "a"},
                                           CaseConversion{"", CaseType::Snake, ""}));

INSTANTIATE_TEST_SUITE_P(None, ToCaseTest,
                         ::testing::Values(CaseConversion{"Hello World_x", CaseType::None, "Hello World_x"},
                                           CaseConversion{"", CaseType::None, ""}));

TEST(TextExtensionsTest, LeavesBytesOutsideAsciiAsTheyAre) {
    // Each accented letter is two bytes. The space stays because the byte after it is no ASCII
    // letter, digit or underscore, and only the leading c is raised. A hex escape takes in every
    // hex digit that follows it, so a letter from a to f straight after one would change the text.
    EXPECT_EQ(TextExtensions::ToCase("caf\xc3\xa9 \xc3\xa9t\xc3\xa9", CaseType::Pascal),
              "Caf\xc3\xa9 \xc3\xa9t\xc3\xa9");
    // The accented capital is not lowered, and no underscore is added around it.
    EXPECT_EQ(TextExtensions::ToCase("\xc3\x89tude", CaseType::Snake), "\xc3\x89tude");
}

TEST(TextExtensionsTest, AValueThatIsNoCaseTypeFailsWithThatValue) {
    try {
        TextExtensions::ToCase("text", static_cast<CaseType>(9));
        FAIL() << "an undefined case type was accepted";
    } catch (const std::out_of_range& error) {
        // The message must carry the number, so that a bad value can be traced from the error
        // alone.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("9"));
    }
}

TEST(TextExtensionsTest, IsNullOrEmptyHoldsForAbsentAndEmptyTextOnly) {
    // Only the pointer form can be absent; a std::string can at most be empty.
    const char* absent = nullptr;
    EXPECT_TRUE(TextExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(TextExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(TextExtensions::IsNullOrEmpty(std::string()));
    // A single space counts as text, so nothing is trimmed before the check.
    EXPECT_FALSE(TextExtensions::IsNullOrEmpty(" "));
    EXPECT_FALSE(TextExtensions::IsNullOrEmpty(std::string("key")));
}

}  // namespace
