#pragma once

#include <string_view>

#include "framework/core/loop/Trigger.h"
#include "framework/core/systems/BaseComponent.h"
#include "game/core/gameplay/components/Entity.h"
#include "platform/math/Vector.h"
#include "platform/ui/PointerEvents.h"

namespace Gameplay {

// Turns a press on the collider of its object into a frame trigger that the
// click system reads.
class ClickComponent : public Modules::Systems::BaseComponent<Entity>,
                       public Platform::UI::IPointerDownHandler {
public:
    static constexpr std::string_view TYPE_TAG = "ClickComponent";

    // Reads true for the rest of the frame in which the object was pressed.
    const Modules::Loop::Trigger<>& OnClicked() const { return onClicked_; }

    // The world point of the last press, z 0; the object's position before any press.
    Platform::Vec3 TapPoint() const;

    // The engine's press on the object: sets OnClicked for the rest of this frame.
    void OnPointerDown(const Platform::UI::PointerEvent& event) override;

private:
    Modules::Loop::Trigger<> onClicked_;
    Platform::Vec3 tapPoint_;
    bool pressed_ = false;
};

}  // namespace Gameplay
