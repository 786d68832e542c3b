#pragma once

#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/engine/ObjectTemplate.h"

namespace Modules::UI::Windows {

// The window templates of the game: each an object tree whose root carries one
// window component (a Window or a DocumentWindow). WindowsManager makes each
// window type from the first template in this order that carries it.
class WindowsSettings : public Platform::Asset {
public:
    WindowsSettings() = default;
    explicit WindowsSettings(std::vector<Platform::ObjectTemplate> windows, bool memorizeOrder = false)
        : memorizeOrder_(memorizeOrder), windows_(std::move(windows)) {}

    // Editor data; nothing acts on it.
    bool MemorizeOrder() const { return memorizeOrder_; }
    const std::vector<Platform::ObjectTemplate>& Windows() const { return windows_; }

private:
    bool memorizeOrder_ = false;
    std::vector<Platform::ObjectTemplate> windows_;
};

}  // namespace Modules::UI::Windows
