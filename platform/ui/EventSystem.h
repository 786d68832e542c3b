#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Platform::UI {

class Dropdown;
class Graphic;
class TextField;

// Keys a text field understands.
enum class EditKey { Backspace, Return, Escape };

// A raycast target under a screen point, and the point in its canvas's world space.
struct RaycastHit {
    Graphic* graphic = nullptr;
    Vec2 worldPosition;
};

// Delivers pointer and key input to the widgets of a scene. Every press, move
// and release it is handed also becomes the Pointer's position.
//
// A press goes to the topmost shown raycast target under the pointer (in the
// order CollectDrawOrder gives), and from it to the first object at or above
// it with a component that takes presses; a release over the same object
// makes a click. A widget that is not interactable takes nothing, but its
// graphic still covers what lies below. An open dropdown list is above
// everything: a press on an option chooses it, a press elsewhere closes it.
// Key input goes to the text field being edited.
//
// Headless runs and tests click widgets directly: Click acts as a tap on the
// widget's object, whatever covers it.
class EventSystem {
public:
    // Every shown raycast target under the point, topmost first.
    std::vector<RaycastHit> RaycastAll(const Scene& scene, Vec2 screenPoint) const;
    std::optional<RaycastHit> Raycast(const Scene& scene, Vec2 screenPoint) const;

    // True when the UI took the press (a target was under it, or an open list
    // closed): the world below must not see it.
    bool PointerDown(const Scene& scene, Vec2 screenPoint);
    // Moves a pressed pointer (drags the pressed slider).
    void PointerMove(const Scene& scene, Vec2 screenPoint);
    // Ends a press; true when it made a click.
    bool PointerUp(const Scene& scene, Vec2 screenPoint);
    // A press and a release at the same point; true when the UI took it.
    bool Tap(const Scene& scene, Vec2 screenPoint);

    // A tap on `widget`'s object at its centre. False, and nothing happens,
    // when the object is not shown or nothing there takes the press or the
    // click (no handler, or the handling widgets are not interactable).
    bool Click(Component& widget);
    // Clicks the first live object named `name` (in scene order) that takes it.
    bool ClickByName(const Scene& scene, std::string_view name);

    // Key input for the text field being edited; nothing when none is.
    void TypeText(std::string_view text);
    void PressKey(EditKey key);

    // Starts editing `field`, ending the edit of any other.
    void Focus(TextField& field);
    // The text field being edited, or null.
    TextField* focusedField() const;

private:
    std::vector<RaycastHit> Hits(const Scene& scene, Vec2 screenPoint, bool topmostOnly) const;
    bool Press(GameObject& target, const PointerEvent& event);
    bool Release(GameObject& target, const PointerEvent& event);
    bool ClickObject(GameObject& target);
    // Gives the press to an open dropdown list; false when none is open.
    bool PressOpenDropdown(const Scene& scene, Vec2 screenPoint, const GameObject* exceptOn);
    void EndEditUnlessOn(const GameObject* clickTarget);

    Handle<GameObject> pressed_;  // the object whose click handlers a press went to
    Handle<Component> dragged_;   // the drag handler a press went to
    Handle<TextField> focused_;
};

}  // namespace Platform::UI
