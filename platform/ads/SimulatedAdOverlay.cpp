/*
 * Draws the simulated network's adverts and hands presses back to it. The network works in
 * fractions of the screen, so Paint scales each rectangle up to pixels and PointerDown scales the
 * pressed pixel down again. No advert state is kept here; every paint asks the network for its
 * current overlays.
 */
#include "platform/ads/SimulatedAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/render/OverlayPainter.h"
#include "platform/ui/Screen.h"

namespace Platform {
namespace {

constexpr Color kBannerColor{0.13f, 0.13f, 0.16f, 0.95f};
constexpr Color kBannerEdge{1.0f, 0.76f, 0.03f, 1.0f};
constexpr Color kDimColor{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kCardColor{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color kCardText{0.12f, 0.12f, 0.16f, 1.0f};
constexpr Color kCloseColor{0.8f, 0.2f, 0.2f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

Rect ToPixels(Rect units, Vec2 screen) {
    return {units.x * screen.x, units.y * screen.y, units.width * screen.x, units.height * screen.y};
}

// Rounds up, so 4.2 seconds left reads as 5 and the count does not reach 0 while time remains.
std::string Countdown(const AdOverlay& advert) {
    if (advert.rewardEarned) {
        return "Reward earned - close to collect";
    }
    const int seconds = static_cast<int>(std::ceil(std::max(advert.secondsLeft, 0.0)));
    return "Reward in " + std::to_string(seconds) + " s";
}

void PaintBanner(IOverlayPainter& painter, const AdOverlay& advert, Rect area) {
    painter.FillRect(area, kBannerColor);
    painter.StrokeRect(area, kBannerEdge, 2.0f);
    // Sized by the shorter side, so the text also suits the tall, narrow side banners: a strip 50
    // pixels thick gives 20, and below 30 the minimum of 12 applies.
    painter.DrawText("AD  " + advert.label, area, std::max(12.0f, std::min(area.height, area.width) * 0.4f),
                     kWhite);
}

void PaintFullScreen(IOverlayPainter& painter, const AdOverlay& advert, Rect area, Vec2 screen) {
    painter.FillRect(area, kDimColor);
    const Rect card{area.x + area.width * 0.1f, area.y + area.height * 0.3f, area.width * 0.8f,
                    area.height * 0.4f};
    painter.FillRect(card, kCardColor);
    const float fontSize = std::max(14.0f, card.width * 0.07f);
    // The label takes the upper half of the card, leaving the lower half for the countdown.
    painter.DrawText(advert.label, {card.x, card.y + card.height * 0.5f, card.width, card.height * 0.5f},
                     fontSize, kCardText);
    if (advert.kind == AdOverlay::Kind::RewardedVideo) {
        painter.DrawText(Countdown(advert), {card.x, card.y, card.width, card.height * 0.5f}, fontSize * 0.7f,
                         kCardText);
    }
    if (advert.closeButton) {
        // The button's rectangle is a fraction of the whole screen, not of the advert's area, so
        // it is scaled by the screen size.
        const Rect close = ToPixels(*advert.closeButton, screen);
        painter.FillRect(close, kCloseColor);
        painter.DrawText("X", close, std::max(12.0f, close.height * 0.6f), kWhite);
    }
}

}  // namespace

SimulatedAdOverlay::SimulatedAdOverlay(std::shared_ptr<SimulatedAdNetwork> network)
    : network_(std::move(network)) {}

void SimulatedAdOverlay::Paint(IOverlayPainter& painter) {
    const Vec2 screen = painter.screenSize();
    // Painted in the order given, so a full-screen advert dims the banner beneath it.
    for (const AdOverlay& advert : network_->Overlays()) {
        const Rect area = ToPixels(advert.area, screen);
        if (advert.kind == AdOverlay::Kind::Banner) {
            PaintBanner(painter, advert, area);
        } else {
            PaintFullScreen(painter, advert, area, screen);
        }
    }
}

bool SimulatedAdOverlay::PointerDown(Vec2 pixel, Vec2 displaySize) {
    // Neither axis is flipped, so the pixel must use the same origin as the painter's rectangles.
    return network_->Press({pixel.x / displaySize.x, pixel.y / displaySize.y});
}

}  // namespace Platform
