#pragma once

#include <memory>
#include <string_view>

#include "app/host/HostedGame.h"

namespace App {

// A small stand-in scene the program runs until the game is hooked in: the
// character in the world (a tap throws a burst of particles where it landed
// and counts on the coin counter), a counter label with an inline coin, and
// a button whose presses are saved.
//
// Objects: "Main Camera"; "pobbel" (sprite, circle collider); "Canvas" with
// "Counter" (rich text), "Hint" (text) and "Button" with its "Label".
class PlaceholderGame : public HostedGame {
public:
    // The save key of the button's press count (an integer).
    static constexpr std::string_view kPressesKey = "placeholder_presses";

    explicit PlaceholderGame(const GameServices& services);
    ~PlaceholderGame() override;

    int taps() const;
    int presses() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

std::unique_ptr<HostedGame> MakePlaceholderGame(const GameServices& services);

}  // namespace App
