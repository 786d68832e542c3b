#pragma once

#include <memory>

#include "platform/render/Overlay.h"

namespace Platform {

class SimulatedAdNetwork;

// Puts the simulated network's adverts on the screen: the banner strip at its
// edge, and a full-screen advert (an interstitial, or a rewarded video with its
// countdown) with its close button. Presses reach the network first; it takes
// the ones on an advert, and every press while a full-screen advert shows.
class SimulatedAdOverlay : public IOverlay {
public:
    explicit SimulatedAdOverlay(std::shared_ptr<SimulatedAdNetwork> network);

    void Paint(IOverlayPainter& painter) override;
    bool PointerDown(Vec2 pixel, Vec2 displaySize) override;

private:
    std::shared_ptr<SimulatedAdNetwork> network_;
};

}  // namespace Platform
