#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateOptions.h"

namespace HUD::Models {

// How the HUD is opened over a screen: always the HUD's own state, linked to
// the current top of layer 0, with the header that screen shows.
class HUDArguments : public Modules::States::StateArguments {
public:
    static constexpr const char* HUD_STATE_KEY = "HUDStateController";

    HUDArguments(bool headerActive, std::optional<std::string> headerText)
        : StateArguments(HUD_STATE_KEY, Modules::States::StateOptions::LinkWithLastOnStack, 0),
          displayName(std::move(headerText)),
          isHeaderActive(headerActive) {}

    // The header text; none shows an empty header.
    std::optional<std::string> displayName;
    // Whether the header object is shown.
    bool isHeaderActive;
};

}  // namespace HUD::Models
