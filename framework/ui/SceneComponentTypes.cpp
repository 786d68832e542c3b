/*
 * Teaches the scene loader three component names, giving each a callback that reads the
 * component's JSON data and adds the component to its object. WindowsContainer and SafeArea are
 * added at once and receive the components they refer to through LinkComponent.
 * UIElementsContainer takes its canvas in the constructor, so its callback only reads the path and
 * leaves the rest to a step run after the build.
 */
#include "framework/ui/SceneComponentTypes.h"

#include <string>

#include "framework/ui/elements/UIElementsContainer.h"
#include "framework/ui/windows/SafeArea.h"
#include "framework/ui/windows/WindowsContainer.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectPath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/RectTransform.h"

namespace Modules::UI {

namespace {

using Platform::ComponentFields;
using Platform::GameObject;
using Platform::Serialization::Json;

}  // namespace

void RegisterSceneComponentTypes(Platform::ComponentTypes& types) {
    types.Register("WindowsContainer", [](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, "WindowsContainer");
        auto& container = object.AddComponent<Windows::WindowsContainer>();
        fields.LinkComponent<Platform::UI::ICanvasCamera>(
            "uiCamera", container, "Camera",
            [](Windows::WindowsContainer& linking, Platform::UI::ICanvasCamera& camera) {
                // Every camera is a component; the handle tells when it is gone.
                linking.SetUICamera(
                    dynamic_cast<Platform::Component&>(camera).GetHandle<Platform::UI::ICanvasCamera>());
            });
        // Stays after the last read of the callback; a new field has to be read above this call.
        fields.RejectUnknown();
    });

    // The container takes its canvas when it is made, so it is added once the
    // tree (and the canvas) exists.
    types.Register("UIElementsContainer", [](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, "UIElementsContainer");
        // Read here and kept as a copy, because the later step has no access to the data. With
        // "canvas" left out the path is ".".
        const std::string path = fields.String("canvas").value_or(".");
        fields.RejectUnknown();
        // The lambda outlives this callback, so it captures the path by value and the object by
        // handle. An object destroyed in the meantime gives null, and the step then ends without
        // an error.
        object.scene().AfterBuild([handle = object.GetHandle(), path] {
            GameObject* owner = handle.Get();
            if (owner == nullptr) {
                return;
            }
            GameObject* target = Platform::FindObject(*owner, path);
            // A path that finds no object and an object without a Canvas both end as null here,
            // and so in the same error below.
            Platform::UI::Canvas* canvas =
                target != nullptr ? target->GetComponent<Platform::UI::Canvas>() : nullptr;
            if (canvas == nullptr) {
                throw Platform::ComponentDataError("component \"UIElementsContainer\" on \"" +
                                                   Platform::ObjectPathOf(*owner) + "\": \"canvas\" path \"" +
                                                   path + "\" leads to no canvas");
            }
            owner->AddComponent<Elements::UIElementsContainer>(*canvas);
        });
    });

    types.Register("SafeArea", [](GameObject& object, const Json& data) {
        ComponentFields fields(object, data, "SafeArea");
        auto& safeArea = object.AddComponent<Windows::SafeArea>();
        // Without this member SafeArea keeps the type it was made with. The names match by exact
        // case, so "top" ends in Fail.
        if (auto type = fields.String("safeAreaType")) {
            if (*type == "None") {
                safeArea.SetType(Windows::SafeArea::SafeAreaType::None);
            } else if (*type == "Top") {
                safeArea.SetType(Windows::SafeArea::SafeAreaType::Top);
            } else if (*type == "Bottom") {
                safeArea.SetType(Windows::SafeArea::SafeAreaType::Bottom);
            } else {
                fields.Fail("safeAreaType", "must be one of None, Top, Bottom");
            }
        }
        fields.LinkComponent<Platform::UI::Canvas>(
            "canvas", safeArea, "Canvas", [](Windows::SafeArea& linking, Platform::UI::Canvas& canvas) {
                linking.canvas = canvas.GetHandle<Platform::UI::Canvas>();
            });
        fields.LinkComponent<Platform::UI::RectTransform>(
            "canvasRect", safeArea, "RectTransform",
            [](Windows::SafeArea& linking, Platform::UI::RectTransform& rect) {
                linking.canvasRect = rect.GetHandle<Platform::UI::RectTransform>();
            });
        fields.RejectUnknown();
    });
}

}  // namespace Modules::UI
