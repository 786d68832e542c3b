/*
 * Turns screen points and keys into calls on widgets. PointerDown offers a press to open dropdown
 * lists first, then raycasts and lets Press record the click object in pressed_ and the drag
 * handler in dragged_; PointerMove feeds the latter, and PointerUp has Release click only if the
 * same click object is under the pointer, then forgets both. ClickObject runs the same Press and
 * Release on a given object without a raycast. The edited text field is tracked separately in
 * focused_. All three are handles, because widgets may go away between calls.
 */
#include "platform/ui/EventSystem.h"

#include <map>

#include "platform/engine/FrameWork.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextField.h"

namespace Platform::UI {
namespace {

// A component takes pointer events while it can act on them.
bool Accepts(const Component& component) {
    if (const auto* selectable = dynamic_cast<const Selectable*>(&component)) {
        return selectable->IsInteractable();
    }
    return component.isActiveAndEnabled();
}

// The first object at or above `start` with an enabled component taking `Handler` events.
template <class Handler>
GameObject* HandlerObject(GameObject& start) {
    for (Transform* current = &start.transform(); current != nullptr; current = current->parent()) {
        for (Handler* handler : current->gameObject().GetComponents<Handler>()) {
            // Tests enabled rather than Accepts: a widget that is enabled but not interactable
            // still ends the search, so the press does not pass to a handler above it.
            if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) {
                return &current->gameObject();
            }
        }
    }
    return nullptr;
}

// Calls `deliver` on each handler of `object` that accepts, rechecking before
// each call since an earlier handler may have changed things. True when one did.
template <class Handler, class Deliver>
bool DeliverTo(GameObject& object, Deliver deliver) {
    bool delivered = false;
    for (Handler* handler : object.GetComponents<Handler>()) {
        // Handler interfaces are not Components themselves, hence the cross-cast. It throws if a
        // handler is implemented by anything else.
        if (Component& component = *dynamic_cast<Component*>(handler); Accepts(component)) {
            // A handler that throws ends only its own call: the tap goes on.
            RunFrameWork(typeid(component), [&] { deliver(*handler); });
            delivered = true;
        }
    }
    return delivered;
}

// The nearest canvas at or above the object, which need not be the one that orders it.
Canvas* CanvasOf(const GameObject& object) {
    for (const Transform* current = &object.transform(); current != nullptr; current = current->parent()) {
        if (auto* canvas = current->gameObject().GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

std::optional<Vec2> ToCanvasWorld(const GameObject& object, Vec2 screenPoint) {
    const Canvas* canvas = CanvasOf(object);
    return canvas == nullptr ? std::nullopt : canvas->ScreenToCanvasWorld(screenPoint);
}

bool IsShownObject(const GameObject& object) {
    const Canvas* canvas = CanvasOf(object);
    return object.activeInHierarchy() && !object.IsDestroying() && canvas != nullptr && canvas->IsShown();
}

// A rectangle at x 10 with width 40 gives 30. Without a rectangle the object's position stands in.
Vec2 CentreOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const Rect bounds = rect->worldBounds();
        return {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
    }
    const Vec3 position = object.transform().position();
    return {position.x, position.y};
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(const Scene& scene, Vec2 screenPoint) const {
    return Hits(scene, screenPoint, false);
}

std::vector<RaycastHit> EventSystem::Hits(const Scene& scene, Vec2 screenPoint, bool topmostOnly) const {
    const std::vector<DrawnGraphic> drawn = CollectDrawOrder(scene);
    // Graphics of one canvas share the converted point. A canvas that cannot convert is remembered
    // as well, as an empty value, so each is asked once per call.
    std::map<const Canvas*, std::optional<Vec2>> pointInCanvas;
    std::vector<RaycastHit> hits;
    // Backwards through the draw order, so what is drawn last is hit first.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic& graphic = *it->graphic;
        const RectTransform* rect = graphic.rectTransform();
        // A graphic that is no raycast target is skipped, so it does not cover what lies below it.
        if (!graphic.raycastTarget() || rect == nullptr) {
            continue;
        }
        auto [entry, added] = pointInCanvas.try_emplace(it->canvas);
        if (added) {
            entry->second = it->canvas->ScreenToCanvasWorld(screenPoint);
        }
        if (entry->second && rect->ContainsWorldPoint(*entry->second)) {
            hits.push_back({&graphic, *entry->second});
            if (topmostOnly) {
                break;
            }
        }
    }
    return hits;
}

std::optional<RaycastHit> EventSystem::Raycast(const Scene& scene, Vec2 screenPoint) const {
    auto hits = Hits(scene, screenPoint, true);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

bool EventSystem::PointerDown(const Scene& scene, Vec2 screenPoint) {
    Pointer::SetPosition(screenPoint);
    // Forgets any earlier press, so that a press taken by a dropdown list cannot turn into a click
    // on release.
    pressed_ = {};
    dragged_ = {};
    if (PressOpenDropdown(scene, screenPoint, nullptr)) {
        return true;
    }
    const auto hit = Raycast(scene, screenPoint);
    if (!hit) {
        // A press on nothing ends the current edit.
        EndEditUnlessOn(nullptr);
        return false;
    }
    Press(hit->graphic->gameObject(), {screenPoint, hit->worldPosition});
    // True even if no widget accepted the press, since the graphic still covers the world below.
    return true;
}

void EventSystem::PointerMove(const Scene&, Vec2 screenPoint) {
    Pointer::SetPosition(screenPoint);
    Component* dragged = dragged_.Get();
    // No raycast here: a drag goes on when the pointer leaves the widget. It pauses while the
    // widget does not accept, and the handle is kept.
    if (dragged == nullptr || !Accepts(*dragged)) {
        return;
    }
    if (const auto world = ToCanvasWorld(dragged->gameObject(), screenPoint)) {
        dynamic_cast<IDragHandler*>(dragged)->OnDrag({screenPoint, *world});
    }
}

bool EventSystem::PointerUp(const Scene& scene, Vec2 screenPoint) {
    Pointer::SetPosition(screenPoint);
    bool clicked = false;
    if (pressed_.IsAlive()) {
        if (const auto hit = Raycast(scene, screenPoint)) {
            clicked = Release(hit->graphic->gameObject(), {screenPoint, hit->worldPosition});
        }
    }
    // Cleared only after Release, which compares against pressed_.
    pressed_ = {};
    dragged_ = {};
    return clicked;
}

bool EventSystem::Tap(const Scene& scene, Vec2 screenPoint) {
    const bool taken = PointerDown(scene, screenPoint);
    PointerUp(scene, screenPoint);
    // The press decides, not the click: a tap on a graphic without handlers still counts as taken.
    return taken;
}

bool EventSystem::Click(Component& widget) {
    return ClickObject(widget.gameObject());
}

bool EventSystem::ClickByName(const Scene& scene, std::string_view name) {
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        GameObject& object = scene.GetObjectAt(i);
        // When an object of that name does not take the click, the search goes on to the next one.
        if (object.name() == name && ClickObject(object)) {
            return true;
        }
    }
    return false;
}

bool EventSystem::ClickObject(GameObject& target) {
    if (!IsShownObject(target)) {
        return false;
    }
    pressed_ = {};
    dragged_ = {};
    const Vec2 centre = CentreOf(target);
    const PointerEvent event{centre, centre};
    // Closes the other open lists. The target is left out because its own click toggles it:
    // closing it here would make that click open it again.
    PressOpenDropdown(target.scene(), centre, &target);
    const bool pressed = Press(target, event);
    const bool clicked = Release(target, event);
    pressed_ = {};
    dragged_ = {};
    return pressed || clicked;
}

bool EventSystem::Press(GameObject& target, const PointerEvent& event) {
    // Looked up before any press handler runs, as those may change the hierarchy. The edit also
    // ends before the press is delivered, unless the press is on the edited field's own object.
    GameObject* clickObject = HandlerObject<IPointerClickHandler>(target);
    EndEditUnlessOn(clickObject);

    bool taken = false;
    if (GameObject* downObject = HandlerObject<IPointerDownHandler>(target)) {
        taken = DeliverTo<IPointerDownHandler>(*downObject,
                                               [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    }
    if (clickObject != nullptr) {
        // Recorded without asking whether the widget accepts; DeliverTo checks that at the
        // release.
        pressed_ = clickObject->GetHandle();
    }
    // Searched for separately, so a drag may go to an object further up than the click. Only the
    // nearest object with an enabled drag handler is considered, and its first accepting handler
    // wins.
    if (GameObject* dragObject = HandlerObject<IDragHandler>(target)) {
        for (IDragHandler* handler : dragObject->GetComponents<IDragHandler>()) {
            if (auto* component = dynamic_cast<Component*>(handler); Accepts(*component)) {
                dragged_ = component->GetHandle();
                break;
            }
        }
    }
    return taken;
}

bool EventSystem::Release(GameObject& target, const PointerEvent& event) {
    GameObject* clickObject = HandlerObject<IPointerClickHandler>(target);
    // Compares click objects, not graphics: pressing a button's label and releasing on its
    // background is still a click.
    if (clickObject == nullptr || pressed_.Get() != clickObject) {
        return false;
    }
    const bool clicked = DeliverTo<IPointerClickHandler>(
        *clickObject, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    // A click that started an edit makes that field the one keys go to.
    for (TextField* field : clickObject->GetComponents<TextField>()) {
        // The click may have focused the field without this system knowing. Focus records it and
        // ends the edit of any other.
        if (field->isFocused() && field != focusedField()) {
            Focus(*field);
        }
    }
    return clicked;
}

bool EventSystem::PressOpenDropdown(const Scene& scene, Vec2 screenPoint, const GameObject* exceptOn) {
    bool taken = false;
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        GameObject& object = scene.GetObjectAt(i);
        if (&object == exceptOn) {
            continue;
        }
        // Does not stop at the first open list: one press settles every open one, except on the
        // object left out.
        for (Dropdown* dropdown : object.GetComponents<Dropdown>()) {
            if (!dropdown->IsExpanded()) {
                continue;
            }
            taken = true;
            // The widget stopped being interactable while its list was open, so the list closes
            // without a choice, yet the press is used up.
            if (!dropdown->IsInteractable()) {
                dropdown->Hide();
                continue;
            }
            const auto world = ToCanvasWorld(object, screenPoint);
            const int option = world ? dropdown->OptionAt(*world) : -1;
            // An option is chosen only by a real pointer press. A direct click passes exceptOn,
            // and then lists just close.
            if (option >= 0 && exceptOn == nullptr) {
                dropdown->Select(option);
            } else {
                dropdown->Hide();
            }
        }
    }
    return taken;
}

void EventSystem::EndEditUnlessOn(const GameObject* clickTarget) {
    TextField* field = focusedField();
    if (field != nullptr && &field->gameObject() != clickTarget) {
        // Cleared before the field is told, so code that runs during the deactivation finds no
        // focused field and cannot end the same edit twice.
        focused_ = {};
        field->DeactivateInputField();
    }
}

void EventSystem::TypeText(std::string_view text) {
    if (TextField* field = focusedField()) {
        field->TypeText(text);
    }
}

void EventSystem::PressKey(EditKey key) {
    TextField* field = focusedField();
    if (field == nullptr) {
        return;
    }
    switch (key) {
        case EditKey::Backspace:
            field->DeleteBackward();
            break;
        case EditKey::Return:
            // focused_ is left alone here, because focusedField ignores a field that is no longer
            // focused.
            field->Submit();
            break;
        case EditKey::Escape:
            field->DeactivateInputField();
            break;
    }
}

void EventSystem::Focus(TextField& field) {
    TextField* previous = focusedField();
    if (previous != nullptr && previous != &field) {
        focused_ = {};
        previous->DeactivateInputField();
    }
    field.ActivateInputField();
    // Activation may not take effect; then no field is recorded.
    focused_ = field.isFocused() ? field.GetHandle<TextField>() : Handle<TextField>{};
}

TextField* EventSystem::focusedField() const {
    TextField* field = focused_.Get();
    return field != nullptr && field->isFocused() ? field : nullptr;
}

}  // namespace Platform::UI
