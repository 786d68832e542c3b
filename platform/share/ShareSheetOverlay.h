#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Overlay.h"

namespace Platform {

class InGameShareSheet;

// Puts the open share sheet on the screen: the rest of the screen dimmed, the
// panel with the subject and the message, and the target buttons. While the
// sheet is open it takes every press, and its targets can be pressed by name.
class ShareSheetOverlay : public IOverlay {
public:
    explicit ShareSheetOverlay(std::shared_ptr<InGameShareSheet> sheet);

    void Paint(IOverlayPainter& painter) override;
    bool PointerDown(Vec2 pixel, Vec2 displaySize) override;
    bool PressByName(std::string_view name) override;

private:
    std::shared_ptr<InGameShareSheet> sheet_;
};

}  // namespace Platform
