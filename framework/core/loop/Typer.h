#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/loop/IUpdatable.h"

namespace Modules::Loop {

// A typewriter effect, advanced by the per-frame list: shows a text one
// character (a whole UTF-8 character) at a time and reports the text shown so
// far after each character.
// It does not join the loop on its own: its owner starts it
// (LoopExtensions::Start) and it stops itself after its last pass.
//
// The text up to and including the first occurrence of a keyword is shown at
// once and never typed (nor reported on its own). The first character is shown
// on the first update; afterwards each character is shown on the update after
// the one at which the time gathered since the last character reached
// `interval` (with `interval` <= 0: one character every update).
class Typer final : public IUpdatable {
public:
    using Callback = std::function<void(const std::string& shown)>;

    // `loops`: passes to type; 0 and 1 type the text once, a negative value
    // repeats without end. An empty `substringKeyword`, or one the text lacks,
    // gives no prefix.
    Typer(std::string text, float interval, Callback callback, int loops, std::string_view substringKeyword);

    // One step. At the end of a pass the shown text goes back to the prefix; after
    // the last pass the typer stops itself, reporting nothing, and can be started
    // again. A text with nothing after its prefix completes one empty pass per
    // update.
    void Update(float deltaTime) override;

    // The text shown so far: the prefix alone before the first character.
    const std::string& shown() const { return builder_; }
    // Passes completed in the current run; 0 again once the typer has stopped.
    int cycle() const { return cycle_; }

private:
    bool StartNextPass();

    std::size_t letterIndex_ = 0;
    bool tick_ = true;
    float interval_;
    float time_ = 0.0f;
    int cycle_ = 0;
    std::string text_;
    int loops_;
    std::size_t startIndex_ = 0;
    Callback callback_;
    std::string builder_;
};

}  // namespace Modules::Loop
