#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineFixture.h"
#include "support/PlacedRect.h"

namespace Support {

// An engine with a known screen (540 x 960 pixels), a pointer not seen yet,
// and helpers that build widget trees placed in screen pixels. The screen and
// the pointer are the process's own, like the display and the mouse they
// stand for, so each test starts and leaves them at their defaults.
class UITest : public EngineTest {
protected:
    void SetUp() override { ResetDevice(); }
    void TearDown() override { ResetDevice(); }

    static void ResetDevice() {
        Platform::UI::Screen::Reset();
        Platform::UI::Pointer::Reset();
    }

    // A root overlay canvas covering the screen.
    Platform::UI::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto& canvas = scene().CreateObject(name).AddComponent<Platform::UI::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // An object under `parent` whose rectangle is `area`, measured from the
    // parent rectangle's lower-left corner.
    Platform::GameObject& MakeRect(const std::string& name, Platform::GameObject& parent,
                                   Platform::Rect area) {
        return PlaceRect(scene(), parent, name, area);
    }

    // MakeRect with a raycast-target image and a widget of type W on it.
    template <class W>
    W& MakeWidget(const std::string& name, Platform::GameObject& parent, Platform::Rect area) {
        auto& object = MakeRect(name, parent, area);
        object.AddComponent<Platform::UI::Image>();
        if constexpr (std::is_same_v<W, Platform::UI::Image>) {
            return *object.GetComponent<Platform::UI::Image>();
        } else {
            return object.AddComponent<W>();
        }
    }

    Platform::UI::EventSystem events;
};

}  // namespace Support
