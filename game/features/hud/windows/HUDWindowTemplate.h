#pragma once

#include "platform/engine/ObjectTemplate.h"

namespace HUD::Windows {

// The HUD window as the windows settings list it: a canvas drawn over the
// screens with the header at the top (its label reads "Home" until the first
// navigation) and the navigation bar at the bottom, whose five toggles
// (roulette, store, home, tasks, settings) share one group that keeps exactly
// one on, the home toggle at first; a plain home button sits above the bar.
Platform::ObjectTemplate HUDWindowTemplate();

}  // namespace HUD::Windows
