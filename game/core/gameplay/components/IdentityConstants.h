#pragma once

#include <string_view>

namespace Gameplay {

// The identities that entities carry in their identity component.
struct IdentityConstants {
    // The tappable character.
    static constexpr std::string_view POBBEL_ID = "pobbel";
};

}  // namespace Gameplay
