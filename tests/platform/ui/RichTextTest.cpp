/*
 * Checks the parser that splits marked-up text into styled text and sprite runs, and the label
 * component that keeps such runs for its text. The parser tests pass a base style and look at the
 * runs returned; the last test goes through the component, where changing the text or alpha must
 * show in its runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/RichTextParser.h"
#include "support/UIFixture.h"

namespace {

using Platform::Color;
using Platform::UI::ParseRichText;
using Platform::UI::TextRun;
using Platform::UI::TextStyle;

// The font size of 20 is the base for percentages: 150% gives 30.
const TextStyle kBase{{0.5f, 0.5f, 0.5f, 1.0f}, 20.0f};

// A run written compactly: "text" or "[sprite]".
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& run : runs) {
        // Each text run gets its own quotes, so a needless split would show: "ab" as one run
        // differs from "a""b".
        out += run.IsSprite() ? "[" + run.spriteName + "]" : "\"" + run.text + "\"";
    }
    return out;
}

TEST(RichTextParserTest, SplitsTextAndInlineSprites) {
    struct Case {
        const char* markup;
        const char* runs;
    };
    const Case cases[] = {
        {"2.5<sprite name=coin>", "\"2.5\"[coin]"},
        {"<sprite name=\"coin\"> x3", "[coin]\" x3\""},
        {"<sprite name=coin><sprite name=gem>", "[coin][gem]"},
        {"plain", "\"plain\""},
        {"", ""},
        {"a < b > c", "\"a < b > c\""},
        {"<unknown>tag", "\"<unknown>tag\""},
        {"<sprite>", "\"<sprite>\""},
        {"<sprite name=>", "\"<sprite name=>\""},
        {"<sprite name=\"coin>", "\"<sprite name=\"coin>\""},
        {"1 <2<sprite name=coin>", "\"1 <2\"[coin]"},
        {"cut <sprite name=coin", "\"cut <sprite name=coin\""},
        {"<SPRITE NAME=Coin>", "[Coin]"},
        {"stray</color>close", "\"strayclose\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        // Unknown, incomplete or empty tags come back as literal text, in one run with their
        // surroundings. A stray closing tag is different: it vanishes, and the text on both sides
        // stays one run.
        EXPECT_EQ(Describe(ParseRichText(c.markup, kBase)), c.runs);
    }
}

TEST(RichTextParserTest, ColourAndSizeTagsNestAndTakeTheLabelsAlpha) {
    TextStyle faded = kBase;
    faded.color.a = 0.5f;
    const auto runs = ParseRichText("a<color=#FF000080>b<size=150%>c</size></color><color=blue>d", faded);
    // Fatal, as the runs are indexed below.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].style, faded);
    EXPECT_EQ(runs[1].style.color.r, 1.0f);
    // A tag's alpha is multiplied by the label's: hex 80 is 128, so 0.5 * 128 / 255 is about
    // 0.251.
    EXPECT_NEAR(runs[1].style.color.a, 0.5f * 128.0f / 255.0f, 1e-5f);
    EXPECT_FLOAT_EQ(runs[2].style.fontSize, 30.0f);
    EXPECT_EQ(runs[2].style.color, runs[1].style.color);
    // Blue brings no alpha of its own and takes the label's 0.5. The tag is never closed and
    // simply lasts to the end of the text.
    EXPECT_EQ(runs[3].style.color, (Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(runs[3].style.fontSize, 20.0f);
}

TEST(RichTextParserTest, BoldItalicAndSizeInUnits) {
    const auto runs = ParseRichText("<b>B<i>BI</i></b><size=12>s", kBase);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_FALSE(runs[0].style.italic);
    // The inner tag adds to the outer one, so this run is both bold and italic.
    EXPECT_TRUE(runs[1].style.bold && runs[1].style.italic);
    EXPECT_FALSE(runs[2].style.bold);
    // Without a percent sign the number is the size itself, not a share of the base 20.
    EXPECT_FLOAT_EQ(runs[2].style.fontSize, 12.0f);
}

TEST(RichTextParserTest, BadColourOrSizeValuesStayText) {
    // A tag whose value can't be used is kept whole, so its text stays visible and the style
    // doesn't change.
    EXPECT_EQ(Describe(ParseRichText("<color=#12>x", kBase)), "\"<color=#12>x\"");
    EXPECT_EQ(Describe(ParseRichText("<size=-3>x", kBase)), "\"<size=-3>x\"");
    EXPECT_EQ(Describe(ParseRichText("<size=abc>x", kBase)), "\"<size=abc>x\"");
}

class RichTextTest : public Support::UITest {};

TEST_F(RichTextTest, ALabelFollowsItsTextAndColour) {
    auto& label =
        MakeRect("cost", MakeCanvas().gameObject(), {0, 0, 100, 30}).AddComponent<Platform::UI::RichText>();
    label.SetText("2.5<sprite name=coin>");
    EXPECT_EQ(Describe(label.runs()), "\"2.5\"[coin]");
    // The plain text leaves the sprite out, with no placeholder in its place.
    EXPECT_EQ(label.plainText(), "2.5");

    label.SetAlpha(0.25f);  // a fade reaches every run, sprites included
    EXPECT_FLOAT_EQ(label.runs()[0].style.color.a, 0.25f);
    EXPECT_FLOAT_EQ(label.runs()[1].style.color.a, 0.25f);

    label.SetText("7/10");
    // The runs are replaced, not added to: no sprite is left over from the earlier text.
    EXPECT_EQ(Describe(label.runs()), "\"7/10\"");
}

}  // namespace
