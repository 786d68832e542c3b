#pragma once

#include "platform/assets/ComponentTypes.h"

namespace Settings::Windows {

// Registers the settings screen's component types in `types`, each under its
// class name as the tag, with the fields of their template entries (paths lead
// from the component's own object, as FindObject reads them, and are resolved
// once the whole template is built; an unknown field, a value of the wrong kind
// or a path that leads to nothing fitting is a ComponentDataError):
//
//   "SettingsWindow"  canvas (path of the canvas it shows and hides),
//                     soundsToggle, musicToggle, vibrationsToggle (paths of
//                     CustomToggles), privacyPolicyButton, backButton (paths of
//                     Buttons), languagesDropdown (path of a Dropdown)
//   "CustomToggle"    checkmark (path of the object shown while the switch is on),
//                     interactable (bool, default true)
void RegisterComponentTypes(Platform::ComponentTypes& types);

}  // namespace Settings::Windows
