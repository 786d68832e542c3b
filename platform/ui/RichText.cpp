/*
 * Keeps the parsed runs of a label between calls: plainText() goes through runs(), which parses
 * again only when text, colour or size differ from the last parse.
 */
#include "platform/ui/RichText.h"

namespace Platform::UI {

const std::vector<TextRun>& RichText::runs() const {
    const TextStyle style{color(), fontSize()};
    if (!parsed_ || parsedText_ != text() || !(parsedStyle_ == style)) {
        runs_ = ParseRichText(text(), style);
        parsedText_ = text();
        parsedStyle_ = style;
        parsed_ = true;
    }
    return runs_;
}

std::string RichText::plainText() const {
    std::string result;
    for (const TextRun& run : runs()) {
        result += run.text;
    }
    return result;
}

}  // namespace Platform::UI
