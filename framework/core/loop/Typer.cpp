#include "framework/core/loop/Typer.h"

#include <algorithm>
#include <utility>

#include "framework/core/loop/LoopExtensions.h"

namespace Modules::Loop {
namespace {

// The length in bytes of the UTF-8 character that starts at `index`; a stray
// byte counts as one character, and a cut-off one ends with the text.
std::size_t CharacterLength(const std::string& text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return std::min(length, text.size() - index);
}

}  // namespace

Typer::Typer(std::string text, float interval, Callback callback, int loops,
             std::string_view substringKeyword)
    : interval_(interval), text_(std::move(text)), loops_(loops), callback_(std::move(callback)) {
    if (const auto found = text_.find(substringKeyword); found != std::string::npos) {
        startIndex_ = found + substringKeyword.size();
        letterIndex_ = startIndex_;
        builder_.assign(text_, 0, startIndex_);
    }
}

void Typer::Update(float deltaTime) {
    if (letterIndex_ >= text_.size() && !StartNextPass()) {
        return;
    }
    if (tick_) {
        builder_.append(text_, letterIndex_, CharacterLength(text_, letterIndex_));
        if (callback_) {
            callback_(builder_);
        }
    }
    if (time_ >= interval_) {
        time_ = 0.0f;
        tick_ = true;
        letterIndex_ += CharacterLength(text_, letterIndex_);
    } else {
        time_ += deltaTime;
        tick_ = false;
    }
}

// Ends the finished pass. False when this update has nothing more to do: the
// last pass is over (the typer stops itself) or there is nothing to type.
bool Typer::StartNextPass() {
    letterIndex_ = startIndex_;
    builder_.assign(text_, 0, startIndex_);
    ++cycle_;
    if (loops_ >= 0 && cycle_ >= loops_) {
        cycle_ = 0;
        LoopExtensions::Stop(*this);
        return false;
    }
    return letterIndex_ < text_.size();
}

}  // namespace Modules::Loop
