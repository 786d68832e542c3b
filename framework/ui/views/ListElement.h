#pragma once

#include <string>
#include <vector>

#include "framework/ui/views/Element.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplate.h"

namespace Modules::UI::Views {

class View;

// A list of a view: copies of one view template made under a content object.
// The list only grows; it never removes or destroys the copies it made.
class ListElement : public Element {
public:
    ListElement(std::string key, Platform::ObjectTemplate viewTemplate, Platform::GameObject& content);

    // Copies the template under the content object, appends the copy and returns
    // it. Throws ViewSetUpError when the template's root carries no View (the
    // copy is then destroyed) and Platform::DestroyedObjectError once the content
    // object is gone.
    View& CreateInstance();

    // Every copy made, in order; a copy destroyed elsewhere reads as gone.
    const std::vector<Platform::Handle<View>>& Instances() const { return instances_; }

private:
    Platform::ObjectTemplate viewTemplate_;
    Platform::Handle<Platform::GameObject> content_;
    std::vector<Platform::Handle<View>> instances_;
};

}  // namespace Modules::UI::Views
