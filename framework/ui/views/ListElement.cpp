/*
 * Grows a list by instantiating a view template under a content object and keeping a handle to
 * each copy's View.
 */
#include "framework/ui/views/ListElement.h"

#include <utility>

#include "framework/ui/views/View.h"
#include "framework/ui/views/ViewErrors.h"
#include "platform/engine/Scene.h"

namespace Modules::UI::Views {

ListElement::ListElement(std::string key, Platform::ObjectTemplate viewTemplate,
                         Platform::GameObject& content)
    : Element(std::move(key)), viewTemplate_(std::move(viewTemplate)), content_(content.GetHandle()) {}

View& ListElement::CreateInstance() {
    // Resolved first, so a destroyed content object throws before anything is copied.
    Platform::GameObject& content = *content_;
    Platform::GameObject& copy = content.scene().Instantiate(viewTemplate_, &content.transform());
    View* view = copy.GetComponent<View>();
    if (view == nullptr) {
        // Nothing has been recorded yet, so a failed call leaves the list unchanged.
        content.scene().Destroy(copy);
        throw ViewSetUpError("the template of list \"" + Key() + "\" carries no View on its root");
    }
    instances_.push_back(view->GetHandle<View>());
    return *view;
}

}  // namespace Modules::UI::Views
