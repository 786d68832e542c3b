#pragma once

#include <string>
#include <vector>

#include "platform/ui/RichTextParser.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

// A label whose text carries inline tags: sprites (`<sprite name=coin>`),
// colours, sizes, bold and italic (see ParseRichText). The renderer draws its
// runs in order, as one flow of text.
class RichText : public Text {
public:
    // The text split into runs in the label's current colour and size. Parsed
    // once per change of the text or the look.
    const std::vector<TextRun>& runs() const;

    // The text without its tags, sprites left out (what a reader would see).
    std::string plainText() const;

private:
    mutable std::string parsedText_;
    mutable TextStyle parsedStyle_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

}  // namespace Platform::UI
