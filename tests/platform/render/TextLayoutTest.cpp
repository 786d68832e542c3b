#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/RichTextParser.h"
#include "platform/ui/Utf8.h"

namespace {

using Platform::FontFace;
using Platform::LayOutText;
using Platform::PlacedText;
using Platform::TextFrame;
using Platform::TextLayout;
using Platform::UI::ParseRichText;
using Platform::UI::TextAlignment;
using Platform::UI::TextRun;
using Platform::UI::TextStyle;

// A font whose every character is half as wide as the size is high, with the
// baseline at 80% of the size and lines 1.25 sizes apart: easy sums.
class EvenFont : public Platform::FontMetrics {
public:
    // Counts code points, not bytes, so a character of several bytes is as wide as a plain letter.
    float TextWidth(std::string_view text, const FontFace& face) const override {
        return static_cast<float>(Platform::UI::Utf8::CodePointCount(text)) * face.pixelSize * 0.5f;
    }
    float Ascent(const FontFace& face) const override { return face.pixelSize * 0.8f; }
    float Descent(const FontFace& face) const override { return face.pixelSize * 0.2f; }
    // More than ascent plus descent, which make up one size: a line of 20-pixel text is 25 high
    // and its last 5 are gap.
    float LineSkip(const FontFace& face) const override { return face.pixelSize * 1.25f; }
};

std::vector<TextRun> Plain(const std::string& text, float size = 20.0f) {
    return {{text, {}, TextStyle{{}, size}}};
}

TextFrame Frame(float width, float height, TextAlignment alignment = TextAlignment::TopLeft,
                bool wrap = true) {
    // One pixel a unit, so font sizes can be read as pixels.
    return {width, height, 1.0f, wrap, alignment};
}

std::vector<std::string> Texts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const PlacedText& piece : layout.pieces) {
        // A sprite's name is put in brackets to tell it from a piece of text with the same
        // letters.
        texts.push_back(piece.sprite.empty() ? piece.text : "[" + piece.sprite + "]");
    }
    return texts;
}

const EvenFont font;

TEST(TextLayout, WrapsAtTheSpaceBeforeAWordThatWouldPassTheRightEdge) {
    // 10 px a character: "one two" is 70 px, "three" 50.
    const TextLayout layout = LayOutText(Plain("one two three"), Frame(75, 200), font);
    // With " three" the first line would be 130 px, over 75. The space at the break belongs to
    // neither piece.
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"one two", "three"}));
    EXPECT_FLOAT_EQ(layout.pieces[0].box.top, 0.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].box.top, 25.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].box.left, 0.0f);
    EXPECT_FLOAT_EQ(layout.height, 50.0f);
    // The width is that of the widest line, not of the frame.
    EXPECT_FLOAT_EQ(layout.width, 70.0f);
}

TEST(TextLayout, AWordExactlyAsWideAsTheFrameStillFits) {
    // Each word is 5 * 10 = 50 px, equal to the frame, so the fit has to allow equality. A
    // stricter test would split the words.
    const TextLayout layout = LayOutText(Plain("abcde fghij"), Frame(50, 100), font);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"abcde", "fghij"}));
}

TEST(TextLayout, BreaksAWordWiderThanTheFrameBetweenCharacters) {
    // Three characters take 30 px and a fourth would make 40, over 35.
    const TextLayout layout = LayOutText(Plain("abcdefghij"), Frame(35, 100), font);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"abc", "def", "ghi", "j"}));
}

TEST(TextLayout, WithoutWrappingLinesRunPastTheFrame) {
    const TextLayout layout =
        LayOutText(Plain("one two three"), Frame(30, 100, TextAlignment::TopLeft, false), font);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"one two three"}));
    // 13 characters of 10 px: the width reported may exceed the frame's 30.
    EXPECT_FLOAT_EQ(layout.width, 130.0f);
}

TEST(TextLayout, LineBreaksStartNewLinesAndEmptyLinesKeepTheirHeight) {
    const TextLayout layout = LayOutText(Plain("a\n\nb"), Frame(100, 100), font);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"a", "b"}));
    // The empty line yields no piece, so "b" is the second piece yet stands on the third line, at
    // 2 * 25.
    EXPECT_FLOAT_EQ(layout.pieces[1].box.top, 50.0f);
    EXPECT_FLOAT_EQ(layout.height, 75.0f);
}

TEST(TextLayout, SpacesAtTheEndOfALineAndTheStartOfAWrappedOneTakeNoRoom) {
    // Right alignment makes uncounted spaces visible. "cd" is 20 px and starts at 45 - 20 = 25;
    // with its two closing spaces counted it would start at 5.
    const TextLayout layout = LayOutText(Plain("ab    cd  "), Frame(45, 100, TextAlignment::TopRight), font);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"ab", "cd"}));
    // Right-aligned: each line ends at the frame's right edge.
    EXPECT_FLOAT_EQ(layout.pieces[0].box.left, 25.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].box.left, 25.0f);
}

struct AlignmentCase {
    TextAlignment alignment;
    float left;
    float top;
};

// GoogleTest finds this by its name and uses it to describe the parameter of a failed case.
void PrintTo(const AlignmentCase& c, std::ostream* out) {
    *out << "alignment " << static_cast<int>(c.alignment);
}

class Alignments : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(Alignments, PlaceTheBlockOfLinesInTheFrame) {
    // One line 40 px wide and 25 high, in a frame of 100 x 100.
    const TextLayout layout = LayOutText(Plain("abcd"), Frame(100, 100, GetParam().alignment), font);
    ASSERT_EQ(layout.pieces.size(), 1u);
    EXPECT_FLOAT_EQ(layout.pieces[0].box.left, GetParam().left);
    EXPECT_FLOAT_EQ(layout.pieces[0].box.top, GetParam().top);
}

// The line leaves 100 - 40 = 60 px free across and 100 - 25 = 75 down. The near side takes none of
// it, the middle half (30 and 37.5), the far side all.
INSTANTIATE_TEST_SUITE_P(Table, Alignments,
                         ::testing::Values(AlignmentCase{TextAlignment::TopLeft, 0, 0},
                                           AlignmentCase{TextAlignment::Top, 30, 0},
                                           AlignmentCase{TextAlignment::TopRight, 60, 0},
                                           AlignmentCase{TextAlignment::Left, 0, 37.5f},
                                           AlignmentCase{TextAlignment::Center, 30, 37.5f},
                                           AlignmentCase{TextAlignment::Right, 60, 37.5f},
                                           AlignmentCase{TextAlignment::BottomLeft, 0, 75},
                                           AlignmentCase{TextAlignment::Bottom, 30, 75},
                                           AlignmentCase{TextAlignment::BottomRight, 60, 75}));

TEST(TextLayout, FontSizesAreInCanvasUnitsScaledToPixels) {
    TextFrame frame = Frame(400, 400);
    frame.pixelsPerUnit = 2.0f;
    const TextLayout layout = LayOutText(Plain("ab", 10.0f), frame, font);
    ASSERT_EQ(layout.pieces.size(), 1u);
    // 10 units * 2 pixels a unit = 20, and two characters at half of that are 20 px wide.
    EXPECT_EQ(layout.pieces[0].face.pixelSize, 20);
    EXPECT_FLOAT_EQ(layout.pieces[0].box.width, 20.0f);
}

TEST(TextLayout, AnInlineSpriteIsASquareAsHighAsItsRunCentredOnTheLine) {
    const std::vector<TextRun> runs = ParseRichText("<sprite name=coin> 12", TextStyle{{}, 20.0f});
    const TextLayout layout = LayOutText(runs, Frame(200, 100), font);
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"[coin]", " 12"}));
    const PlacedText& coin = layout.pieces[0];
    EXPECT_FLOAT_EQ(coin.box.left, 0.0f);
    EXPECT_FLOAT_EQ(coin.box.width, 20.0f);
    EXPECT_FLOAT_EQ(coin.box.height, 20.0f);
    // The line's text spans 0..20 (ascent 16 + descent 4): the square sits on it.
    EXPECT_FLOAT_EQ(coin.box.top, 0.0f);
    // The space stays at the head of this piece, since it does not start a wrapped line; the piece
    // begins right after the square.
    EXPECT_FLOAT_EQ(layout.pieces[1].box.left, 20.0f);
}

TEST(TextLayout, ASpriteWrapsLikeAWord) {
    const std::vector<TextRun> runs = ParseRichText("abc <sprite name=gem>", TextStyle{{}, 20.0f});
    // "abc" is 30 px, the space 10 and the sprite 20: 60 in all, over 45. The sprite moves down
    // whole and the space is dropped.
    const TextLayout layout = LayOutText(runs, Frame(45, 100), font);
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"abc", "[gem]"}));
    EXPECT_FLOAT_EQ(layout.pieces[1].box.left, 0.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].box.top, 25.0f);
}

TEST(TextLayout, RunsOfDifferentSizesOnOneLineShareABaseline) {
    const std::vector<TextRun> runs = ParseRichText("a<size=40>B</size>c", TextStyle{{}, 20.0f});
    const TextLayout layout = LayOutText(runs, Frame(300, 100), font);
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"a", "B", "c"}));
    // A box begins at the top of its text, so the baseline lies one ascent of its own face below.
    const auto baseline = [&](std::size_t i) {
        const PlacedText& piece = layout.pieces[i];
        return piece.box.top + font.Ascent(piece.face);
    };
    // 40 * 0.8 = 32. The small runs have an ascent of 16, so their boxes start at 16 to meet it.
    EXPECT_FLOAT_EQ(baseline(0), 32.0f);  // the big run's ascent
    EXPECT_FLOAT_EQ(baseline(1), 32.0f);
    EXPECT_FLOAT_EQ(baseline(2), 32.0f);
    EXPECT_FLOAT_EQ(layout.pieces[2].box.left, 30.0f);
    // The tallest run sets the line's height: 40 * 1.25 = 50.
    EXPECT_FLOAT_EQ(layout.height, 50.0f);
}

TEST(TextLayout, ColouredRunsKeepTheirColoursAndNeighboursOfOneLookMergeIntoOnePiece) {
    const std::vector<TextRun> runs = ParseRichText("big <color=red>red</color> end", TextStyle{{}, 20.0f});
    const TextLayout layout = LayOutText(runs, Frame(500, 100), font);
    // A word and the space beside it share one look and stay one piece; a change of colour starts
    // a new one.
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"big ", "red", " end"}));
    EXPECT_FLOAT_EQ(layout.pieces[1].color.g, 0.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].box.left, 40.0f);
    // "big " is 40 px and "red" 30, so the spaces at the joins keep their width.
    EXPECT_FLOAT_EQ(layout.pieces[2].box.left, 70.0f);
}

TEST(TextLayout, NoRunsLayOutNothing) {
    const TextLayout layout = LayOutText({}, Frame(100, 100), font);
    EXPECT_TRUE(layout.pieces.empty());
    // No runs differ from an empty line, which would still be 25 high.
    EXPECT_FLOAT_EQ(layout.height, 0.0f);
}

}  // namespace
