#pragma once

#include "framework/core/common/settings/ScriptableLibrary.h"
#include "platform/di/Installer.h"
#include "platform/engine/GameObject.h"

namespace Modules::UI::Windows {
class WindowsContainer;
class WindowsSettings;
}  // namespace Modules::UI::Windows
namespace Modules::UI::Elements {
class UIElementsContainer;
class ElementsSettings;
}  // namespace Modules::UI::Elements
namespace Modules::UI::Views {
class ViewSettings;
}  // namespace Modules::UI::Views

namespace Modules::DI {

// The assets and scene objects the framework's services are handed; the scene
// (the editor) sets them.
struct ModulesSettings {
    // The window templates, and the scene object the windows are made under.
    const UI::Windows::WindowsSettings& _windowsSettings;
    UI::Windows::WindowsContainer& windowsContainer;
    // The overlay element templates, and the overlay they are made under.
    const UI::Elements::ElementsSettings& elementsSettings;
    UI::Elements::UIElementsContainer& elementsContainer;
    // The keyed view templates.
    const UI::Views::ViewSettings& viewSettings;
    // The object that receives the update loop's component.
    Platform::GameObject& gameContainer;
    // The library of configuration assets that configuration lookups search.
    const Common::ScriptableLibrary& configurationsSettings;
};

// Binds one instance of each framework service into the root container, in a
// fixed order that the start-up and per-frame orders of the game rely on.
class ModulesInstaller : public Platform::DI::Installer {
public:
    explicit ModulesInstaller(ModulesSettings settings) : settings_(settings) {}

    void InstallBindings(Platform::DI::Container& container) override;

private:
    ModulesSettings settings_;
};

}  // namespace Modules::DI
