#pragma once

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasCamera.h"

namespace Modules::UI::Windows {

// The scene object under which WindowsManager creates the windows, with the
// camera that draws them.
class WindowsContainer final : public Platform::Component {
public:
    // The camera that renders the UI; a handle that reads as none when unset or gone.
    const Platform::Handle<Platform::UI::ICanvasCamera>& UICamera() const { return uiCamera_; }

    // Scene data, set when the container's object is built.
    void SetUICamera(Platform::Handle<Platform::UI::ICanvasCamera> camera) { uiCamera_ = std::move(camera); }

private:
    Platform::Handle<Platform::UI::ICanvasCamera> uiCamera_;
};

}  // namespace Modules::UI::Windows
