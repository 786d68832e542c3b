#pragma once

namespace HUD::Windows {

// The navigation toggles of the HUD window, one per screen it opens.
enum class HUDToggle { Roulette, Store, Mining, Tasks, Settings };

}  // namespace HUD::Windows
