/*
 * Lays rich text out in a frame. Split cuts each run into atoms, Add puts them on lines and wraps
 * greedily, and Place measures the lines and gives every piece its box. Placing waits until all
 * lines are filled, because the vertical offset depends on the height of the whole block. Boxes
 * are measured from the frame's upper left, with y growing downwards.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Utf8.h"

namespace Platform {
namespace {

using UI::TextAlignment;
using UI::TextRun;

// Room for rounding, so a word exactly as wide as the frame still fits.
constexpr float kSlack = 0.01f;

// A break never lands in a line: Add turns it into a new line, so Place and Merge meet only the
// other three.
enum class AtomKind { Word, Space, Break, Sprite };

// The smallest piece the layout moves: a word, a run of spaces, a line break
// or a sprite, of one run.
struct Atom {
    AtomKind kind;
    std::string text;
    std::size_t run;
    float width = 0.0f;
};

struct Line {
    std::vector<Atom> atoms;
    // The face an empty line takes its height from.
    std::size_t run = 0;
};

// Rounds to whole pixels and never goes below 1: size 12.5 at 1.5 pixels per unit is 18.75, so 19.
FontFace FaceOf(const TextRun& run, float pixelsPerUnit) {
    const float pixels = std::round(run.style.fontSize * pixelsPerUnit);
    return {std::max(1, static_cast<int>(pixels)), run.style.bold, run.style.italic};
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

class Layout {
public:
    Layout(const std::vector<TextRun>& runs, const TextFrame& frame, const FontMetrics& metrics)
        : runs_(runs), frame_(frame), metrics_(metrics) {
        for (const TextRun& run : runs_) {
            faces_.push_back(FaceOf(run, frame_.pixelsPerUnit));
        }
        // Gives Add a last line to work on from the start; a call without runs ends as one line of
        // no height.
        lines_.push_back({});
    }

    TextLayout Run() {
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            Split(i);
        }
        return Place();
    }

private:
    float SpriteSide(std::size_t run) const { return static_cast<float>(faces_[run].pixelSize); }

    void Split(std::size_t run) {
        const TextRun& source = runs_[run];
        if (source.IsSprite()) {
            Add({AtomKind::Sprite, {}, run, SpriteSide(run)});
            return;
        }
        const std::string& text = source.text;
        std::size_t i = 0;
        while (i < text.size()) {
            // Has to come before the scan below, which stops at a line feed and would never get
            // past one.
            if (text[i] == '\n') {
                Add({AtomKind::Break, {}, run});
                ++i;
                continue;
            }
            const bool space = IsSpace(text[i]);
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n' && IsSpace(text[end]) == space) {
                ++end;
            }
            std::string piece = text.substr(i, end - i);
            if (space) {
                std::replace(piece.begin(), piece.end(), '\t', ' ');
            }
            const float width = metrics_.TextWidth(piece, faces_[run]);
            Add({space ? AtomKind::Space : AtomKind::Word, std::move(piece), run, width});
            i = end;
        }
    }

    float LineWidth(const Line& line) const {
        float width = 0.0f;
        for (const Atom& atom : line.atoms) {
            width += atom.width;
        }
        return width;
    }

    // Spaces alone do not count, so a word after an indent is not wrapped and leaves no blank line
    // above it.
    bool HasContent(const Line& line) const {
        return std::any_of(line.atoms.begin(), line.atoms.end(),
                           [](const Atom& atom) { return atom.kind != AtomKind::Space; });
    }

    // Trims the spaces at the end of the finished line, so they do not push centred or
    // right-aligned text aside. `wrapped` tells a wrap from a written break. Adding a line may
    // move the others in memory, so pointers into `lines_` go stale here.
    void NewLine(std::size_t run, bool wrapped) {
        Line& current = lines_.back();
        while (!current.atoms.empty() && current.atoms.back().kind == AtomKind::Space) {
            current.atoms.pop_back();
        }
        lines_.push_back({{}, run});
        wrapped_ = wrapped;
    }

    void Add(Atom atom) {
        Line* line = &lines_.back();
        if (line->atoms.empty()) {
            // Even a break, or a space trimmed later, sets this, so a blank line is as high as the
            // text it was written in.
            line->run = atom.run;
        }
        switch (atom.kind) {
            case AtomKind::Break:
                NewLine(atom.run, false);
                return;
            case AtomKind::Space:
                // Spaces right after a wrap are dropped, while those after a written break or at
                // the start stay as an indent.
                if (!(wrapped_ && line->atoms.empty())) {
                    line->atoms.push_back(std::move(atom));
                }
                return;
            case AtomKind::Word:
            case AtomKind::Sprite:
                break;
        }
        // In a frame 100 wide, a line of 60 (its last space included) and a word of 45 make 105,
        // so the word wraps. The first word on a line never wraps; if it is too wide, it is broken
        // up below.
        if (frame_.wordWrap && HasContent(*line) && LineWidth(*line) + atom.width > frame_.width + kSlack) {
            NewLine(atom.run, true);
            line = &lines_.back();
            line->run = atom.run;
        }
        if (frame_.wordWrap && atom.kind == AtomKind::Word && atom.width > frame_.width + kSlack) {
            BreakWord(std::move(atom));
            return;
        }
        line->atoms.push_back(std::move(atom));
        wrapped_ = false;
    }

    // A word wider than the frame, on a line of its own: as many characters
    // as fit (at least one) on each line.
    void BreakWord(Atom word) {
        // A view into `word`, which is held by value and so outlives the loop.
        std::string_view rest = word.text;
        const FontFace& face = faces_[word.run];
        while (!rest.empty()) {
            const std::size_t count = UI::Utf8::CodePointCount(rest);
            // One character is taken unmeasured, so the loop ends even in a frame narrower than
            // that. With characters 8 wide and a frame of 30, seven go as 3, 3 and 1.
            std::size_t fit = 1;
            while (fit < count && metrics_.TextWidth(UI::Utf8::FirstCodePoints(rest, fit + 1), face) <=
                                      frame_.width + kSlack) {
                ++fit;
            }
            const std::string_view chunk = UI::Utf8::FirstCodePoints(rest, fit);
            lines_.back().atoms.push_back(
                {AtomKind::Word, std::string(chunk), word.run, metrics_.TextWidth(chunk, face)});
            rest.remove_prefix(chunk.size());
            // No new line follows the last chunk, so the next atoms carry on beside it.
            if (!rest.empty()) {
                NewLine(word.run, true);
            }
        }
        wrapped_ = false;
    }

    TextLayout Place() {
        NewLine(lines_.back().run, false);  // trims the last line
        lines_.pop_back();

        struct Metrics {
            float ascent = 0.0f;
            float descent = 0.0f;
            float height = 0.0f;
        };
        std::vector<Metrics> lineMetrics;
        TextLayout layout;
        for (const Line& line : lines_) {
            Metrics m;
            auto include = [&](const FontFace& face) {
                m.ascent = std::max(m.ascent, metrics_.Ascent(face));
                m.descent = std::max(m.descent, metrics_.Descent(face));
                m.height = std::max(m.height, metrics_.LineSkip(face));
            };
            // A blank line still needs a height, taken from the face of its run. Without runs
            // there are no faces, and it stays at zero.
            if (line.atoms.empty()) {
                if (!faces_.empty()) {
                    include(faces_[std::min(line.run, faces_.size() - 1)]);
                }
            }
            for (const Atom& atom : line.atoms) {
                include(faces_[atom.run]);
            }
            // The tallest ascent and deepest descent may come from different faces: 20 and 8 need
            // 28 even where the largest line skip is 26.
            m.height = std::max(m.height, m.ascent + m.descent);
            lineMetrics.push_back(m);
            layout.height += m.height;
        }

        const float top = VerticalOffset(layout.height);
        float lineTop = top;
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            const Metrics& m = lineMetrics[l];
            const float baseline = lineTop + m.ascent;
            std::vector<PlacedText> pieces = Merge(lines_[l]);
            float width = 0.0f;
            for (const PlacedText& piece : pieces) {
                width += piece.box.width;
            }
            layout.width = std::max(layout.width, width);
            float x = HorizontalOffset(width);
            for (PlacedText& piece : pieces) {
                const float ascent = metrics_.Ascent(piece.face);
                const float descent = metrics_.Descent(piece.face);
                piece.box.left = x;
                if (piece.sprite.empty()) {
                    piece.box.top = baseline - ascent;
                    piece.box.height = ascent + descent;
                } else {
                    // Centres the sprite between its face's ascent and descent: with 15, 5 and a
                    // side of 16, its top is 13 above the baseline.
                    piece.box.top = baseline - ascent + (ascent + descent - piece.box.height) * 0.5f;
                }
                x += piece.box.width;
                layout.pieces.push_back(std::move(piece));
            }
            lineTop += m.height;
        }
        return layout;
    }

    // Joins the neighbouring words and spaces of one run into one piece, measured whole.
    std::vector<PlacedText> Merge(const Line& line) const {
        std::vector<PlacedText> pieces;
        // One past the last run stands for no open piece, so the next text starts a new one
        // instead of being added to a sprite.
        std::size_t currentRun = runs_.size();
        for (const Atom& atom : line.atoms) {
            const TextRun& run = runs_[atom.run];
            if (atom.kind == AtomKind::Sprite) {
                const float side = SpriteSide(atom.run);
                pieces.push_back({{}, run.spriteName, faces_[atom.run], run.style.color, {0, 0, side, side}});
                currentRun = runs_.size();
                continue;
            }
            if (atom.run == currentRun) {
                pieces.back().text += atom.text;
            } else {
                pieces.push_back({atom.text, {}, faces_[atom.run], run.style.color, {}});
                currentRun = atom.run;
            }
        }
        for (PlacedText& piece : pieces) {
            if (piece.sprite.empty()) {
                // Measured whole, since kerning can make it differ from the sum of its atoms.
                piece.box.width = metrics_.TextWidth(piece.text, piece.face);
            }
        }
        return pieces;
    }

    // Can be negative for a line wider than the frame: centred, a line of 120 in 100 starts at -10
    // and sticks out equally on both sides.
    float HorizontalOffset(float lineWidth) const {
        switch (frame_.alignment) {
            case TextAlignment::Top:
            case TextAlignment::Center:
            case TextAlignment::Bottom:
                return (frame_.width - lineWidth) * 0.5f;
            case TextAlignment::TopRight:
            case TextAlignment::Right:
            case TextAlignment::BottomRight:
                return frame_.width - lineWidth;
            default:
                return 0.0f;
        }
    }

    float VerticalOffset(float blockHeight) const {
        switch (frame_.alignment) {
            case TextAlignment::Left:
            case TextAlignment::Center:
            case TextAlignment::Right:
                return (frame_.height - blockHeight) * 0.5f;
            case TextAlignment::BottomLeft:
            case TextAlignment::Bottom:
            case TextAlignment::BottomRight:
                return frame_.height - blockHeight;
            default:
                return 0.0f;
        }
    }

    // Held by reference, so the arguments must outlive the layout; LayOutText makes and runs it
    // within one expression.
    const std::vector<TextRun>& runs_;
    const TextFrame& frame_;
    const FontMetrics& metrics_;
    std::vector<FontFace> faces_;
    std::vector<Line> lines_;
    // Set by a wrap, and cleared by a written break or by the next word or sprite.
    bool wrapped_ = false;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextFrame& frame, const FontMetrics& metrics) {
    return Layout(runs, frame, metrics).Run();
}

}  // namespace Platform
