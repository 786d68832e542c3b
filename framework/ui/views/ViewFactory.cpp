/*
 * Creates views by key from the settings' templates and tracks them through handles in instances_.
 * A handle does not keep its view alive, so an entry may outlast the view; FindView treats such an
 * entry as empty, and CreateView relies on that to reuse the key.
 */
#include "framework/ui/views/ViewFactory.h"

#include "platform/engine/Engine.h"

namespace Modules::UI::Views {

ViewFactory::ViewFactory(const ViewSettings& viewSettings)
    : viewSettings_(viewSettings), prototypes_(viewSettings.ViewTemplates()) {}

View& ViewFactory::CreateView(const std::string& key) {
    if (FindView(key) != nullptr) {
        throw DuplicateViewKey("a view with key \"" + key + "\" exists already");
    }
    // The index found among the prototypes is applied to ViewTemplates() below, so both must keep
    // the same order.
    const auto index = prototypes_.FindFirst<View>([&key](const View& view) { return view.Key() == key; });
    if (!index) {
        throw ViewSetUpError("no view template has key \"" + key + "\"");
    }
    Platform::Scene& scene = Platform::Engine::Current().scene();
    Platform::GameObject& copy = scene.Instantiate(viewSettings_.ViewTemplates().at(*index));
    View* view = copy.GetComponent<View>();
    if (view == nullptr) {
        scene.Destroy(copy);
        throw ViewSetUpError("the view \"" + key + "\" destroyed itself while made");
    }
    // Assigns as well as inserts, because a stale handle may still sit under the key.
    instances_.insert_or_assign(view->Key(), view->GetHandle<View>());
    return *view;
}

void ViewFactory::DestroyView(std::string_view key) {
    const auto found = instances_.find(key);
    if (found == instances_.end()) {
        return;
    }
    // Copied first, as erasing invalidates the iterator.
    const Platform::Handle<View> view = found->second;
    instances_.erase(found);
    if (View* live = view.Get()) {
        live->gameObject().scene().Destroy(live->gameObject());
    }
}

View* ViewFactory::FindView(std::string_view key) const {
    const auto found = instances_.find(key);
    View* view = found != instances_.end() ? found->second.Get() : nullptr;
    return view != nullptr && !view->IsDestroying() ? view : nullptr;
}

}  // namespace Modules::UI::Views
