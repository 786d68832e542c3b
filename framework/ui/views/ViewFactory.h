#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/ui/templates/TemplatePrototypes.h"
#include "framework/ui/views/View.h"
#include "framework/ui/views/ViewErrors.h"
#include "framework/ui/views/ViewSettings.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Views {

// Makes views from the settings' templates as root objects of the current
// scene and keeps at most one live view per key, until DestroyView.
class ViewFactory final {
public:
    using Dependencies = Platform::DI::Types<const ViewSettings&>;

    // Keeps the settings (the templates are read, not copied).
    explicit ViewFactory(const ViewSettings& viewSettings);
    ViewFactory(const ViewFactory&) = delete;
    ViewFactory& operator=(const ViewFactory&) = delete;

    // A copy, as a new root object of the current engine's scene, of the first
    // template whose view has `key`; it is kept under that key. Throws, making
    // nothing: DuplicateViewKey when a live view holds the key (a view destroyed
    // elsewhere frees its key), ViewSetUpError when no template has the key.
    View& CreateView(const std::string& key);

    // Forgets the view kept under `key` and destroys its object (at the end of
    // the frame). A key that holds nothing does nothing.
    void DestroyView(std::string_view key);

    // The view kept under `key`, or null when none is or it is being destroyed.
    View* FindView(std::string_view key) const;

private:
    const ViewSettings& viewSettings_;
    Templates::TemplatePrototypes prototypes_;
    std::map<std::string, Platform::Handle<View>, std::less<>> instances_;
};

}  // namespace Modules::UI::Views
