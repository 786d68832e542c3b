/*
 * Passes clicks on to onClick, testing interactability afresh each time.
 */
#include "platform/ui/Button.h"

namespace Platform::UI {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Raise();
    }
}

}  // namespace Platform::UI
