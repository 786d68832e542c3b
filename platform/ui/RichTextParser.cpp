/*
 * Turns markup into styled runs in one pass from left to right. Run sends plain stretches to
 * AppendText and bracketed ones to ApplyTag, which either changes the style state or adds a sprite
 * run. Open colours and sizes are kept on stacks, bold and italic as depth counters, and Current()
 * combines them with the base style whenever a run is added. A refused tag changes none of that
 * state, and its '<' goes out as text.
 */
#include "platform/ui/RichTextParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Platform::UI {
namespace {

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which UTF-8 bytes have where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// A tag's value with optional quotes removed; nothing when the quotes do not match.
std::optional<std::string_view> Unquote(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
        // The size check keeps a lone quote from counting as its own closing quote.
        if (value.size() < 2 || value.back() != value.front()) {
            return std::nullopt;
        }
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    const std::string name = Lower(value);
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}},  {"yellow", {1, 0.92f, 0.016f, 1}},
    };
    for (const auto& named : kNamed) {
        if (name == named.name) {
            return named.color;
        }
    }
    if (value.size() < 2 || value.front() != '#') {
        return std::nullopt;
    }
    const std::string_view digits = value.substr(1);
    std::vector<float> channels;
    if (digits.size() == 3) {
        for (char c : digits) {
            const auto d = HexDigit(c);
            if (!d)
                return std::nullopt;
            // A short digit d stands for the pair dd, and d * 16 + d is d * 17: 'f' gives 255
            // (1.0) and '8' gives 136 (about 0.53).
            channels.push_back(static_cast<float>(*d * 17) / 255.0f);
        }
    } else if (digits.size() == 6 || digits.size() == 8) {
        // The length is even here, so digits[i + 1] stays in range.
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const auto high = HexDigit(digits[i]);
            const auto low = HexDigit(digits[i + 1]);
            if (!high || !low)
                return std::nullopt;
            channels.push_back(static_cast<float>(*high * 16 + *low) / 255.0f);
        }
    } else {
        return std::nullopt;
    }
    return Color{channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

// A size in canvas units, or a percentage of `current`.
std::optional<float> ParseSize(std::string_view value, float current) {
    // With `current` at 24, "150%" gives 24 * 150 / 100 = 36, while "30" gives 30 whatever the
    // size around it.
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) {
        value.remove_suffix(1);
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "30px". It also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(number) ||
        number <= 0.0f) {
        return std::nullopt;
    }
    return percent ? current * number / 100.0f : number;
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base) {}

    std::vector<TextRun> Run(std::string_view markup) {
        std::size_t position = 0;
        while (position < markup.size()) {
            const std::size_t open = markup.find('<', position);
            if (open == std::string_view::npos) {
                AppendText(markup.substr(position));
                break;
            }
            AppendText(markup.substr(position, open - position));
            const std::size_t close = markup.find('>', open + 1);
            const std::size_t nextOpen = markup.find('<', open + 1);
            // The test for a missing '>' must come first, since the tag's length is computed from
            // `close`. A second '<' before the '>' makes the first one text: "a<b<i>c" gives the
            // run "a<b" and then an italic "c".
            if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close) ||
                !ApplyTag(markup.substr(open + 1, close - open - 1))) {
                // Not a tag: the '<' is text.
                AppendText(markup.substr(open, 1));
                // Only the '<' is consumed, so the characters after it are scanned again and may
                // still hold a tag.
                position = open + 1;
                continue;
            }
            position = close + 1;
        }
        // The runs are moved out, so a Parser serves a single Run.
        return std::move(runs_);
    }

private:
    TextStyle Current() const {
        TextStyle style = base_;
        if (!colors_.empty()) {
            style.color = colors_.back();
            // The base alpha is applied on reading, not on pushing, so nested colours do not
            // multiply it twice. With a base alpha of 0.5, "#FF000080" ends at about 0.25.
            style.color.a *= base_.color.a;
        }
        if (!sizes_.empty()) {
            style.fontSize = sizes_.back();
        }
        // Closing tags only lower the counters, so they cannot take away bold or italic that the
        // base style already has.
        style.bold = base_.bold || bold_ > 0;
        style.italic = base_.italic || italic_ > 0;
        return style;
    }

    void AppendText(std::string_view text) {
        if (text.empty()) {
            return;
        }
        const TextStyle style = Current();
        // Merging also rejoins text that was split at a refused '<': "a < b" arrives as "a ", "<"
        // and " b" and ends as one run.
        if (!runs_.empty() && !runs_.back().IsSprite() && runs_.back().style == style) {
            runs_.back().text.append(text);
            return;
        }
        runs_.push_back({std::string(text), {}, style});
    }

    bool ApplyTag(std::string_view tag) {
        // A tag starts right after its '<': "a < b > c" holds no tag.
        if (tag.empty() || std::isspace(static_cast<unsigned char>(tag.front()))) {
            return false;
        }
        const std::string lowered = Lower(tag);
        if (lowered == "b" || lowered == "i") {
            ++(lowered == "b" ? bold_ : italic_);
            return true;
        }
        if (lowered == "/b" || lowered == "/i") {
            int& depth = lowered == "/b" ? bold_ : italic_;
            // Stopping at zero matters: a stray "</b>" that left -1 would cancel the next "<b>".
            depth = depth > 0 ? depth - 1 : 0;
            return true;
        }
        if (lowered == "/color") {
            if (!colors_.empty())
                colors_.pop_back();
            return true;
        }
        if (lowered == "/size") {
            if (!sizes_.empty())
                sizes_.pop_back();
            return true;
        }
        const std::string_view trimmed = Trim(tag);
        const std::size_t equals = trimmed.find('=');
        // Without an '=', `equals` is npos, so the head is the whole tag and the value stays
        // empty; the colour and size branches are then skipped.
        const std::string head = Lower(Trim(trimmed.substr(0, equals)));
        const std::optional<std::string_view> value =
            equals == std::string_view::npos ? std::nullopt : Unquote(trimmed.substr(equals + 1));
        if (head == "color" && value) {
            if (const auto color = ParseColor(*value)) {
                colors_.push_back(*color);
                return true;
            }
            return false;
        }
        if (head == "size" && value) {
            // A percentage is resolved now against the innermost open size and pushed as an
            // absolute number: "<size=30><size=50%>" pushes 30 and then 15, and closing the inner
            // tag returns to 30.
            if (const auto size = ParseSize(*value, Current().fontSize)) {
                sizes_.push_back(*size);
                return true;
            }
            return false;
        }
        // Seven characters cover the word and its separator, so "<sprite=coin>" does not match and
        // stays text. A match also proves that substr(7) is within range.
        if (Lower(trimmed.substr(0, 7)) == "sprite " || Lower(trimmed.substr(0, 7)) == "sprite\t") {
            return ApplySprite(trimmed.substr(7));
        }
        return false;
    }

    // The attributes after "sprite": only `name` is read; it must be there and not empty.
    bool ApplySprite(std::string_view attributes) {
        attributes = Trim(attributes);
        if (Lower(attributes.substr(0, 4)) != "name") {
            return false;
        }
        std::string_view rest = Trim(attributes.substr(4));
        // Refuses words that merely begin with "name", such as "names=coin".
        if (rest.empty() || rest.front() != '=') {
            return false;
        }
        const auto name = Unquote(rest.substr(1));
        // A space or tab is refused even inside quotes, and the whole tag then stays text.
        if (!name || name->empty() || name->find_first_of(" \t") != std::string_view::npos) {
            return false;
        }
        TextStyle style = Current();
        // Replaces the colour of open tags, their alpha included; size, bold and italic from those
        // tags stay in the style.
        style.color = {1.0f, 1.0f, 1.0f, base_.color.a};
        runs_.push_back({{}, std::string(*name), style});
        return true;
    }

    TextStyle base_;
    std::vector<TextRun> runs_;
    // The innermost open tag is at the back of both stacks.
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    // Depths rather than flags, so in "<b><b>x</b>y</b>" the "y" is still bold.
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base) {
    return Parser(base).Run(markup);
}

}  // namespace Platform::UI
