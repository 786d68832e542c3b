/*
 * Looks up child views by key and runs the lifecycle of the elements the view owns. Children are
 * held only by handle, so they can vanish independently.
 */
#include "framework/ui/views/View.h"

#include <utility>

namespace Modules::UI::Views {

View* View::operator[](std::string_view key) const {
    for (const auto& child : children_) {
        // A destroyed child is skipped, so a later one with the same key can still be found.
        if (View* view = child.Get(); view != nullptr && view->Key() == key) {
            return view;
        }
    }
    return nullptr;
}

void View::AddChild(View& child) {
    children_.push_back(child.GetHandle<View>());
}

void View::AddElement(std::unique_ptr<Element> element) {
    // Dropping null here lets the hooks and GetElement use every entry unchecked.
    if (element) {
        elements_.push_back(std::move(element));
    }
}

// An element added after this has run gets no Initialize.
void View::OnCreated() {
    for (const auto& element : elements_) {
        element->Initialize();
    }
}

void View::OnDestroyed() {
    for (const auto& element : elements_) {
        element->Dispose();
    }
}

View& View::Child(std::string_view key) const {
    View* child = (*this)[key];
    if (child == nullptr) {
        throw ViewSetUpError("view \"" + key_ + "\" has no child view \"" + std::string(key) + "\"");
    }
    return *child;
}

std::string View::MissingElement(std::string_view key) const {
    return "view \"" + key_ + "\" has no element of the kind asked for with key \"" + std::string(key) + "\"";
}

}  // namespace Modules::UI::Views
