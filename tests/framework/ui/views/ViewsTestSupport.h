#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/views/Element.h"
#include "framework/ui/views/View.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "support/TemplateBuilder.h"

namespace ViewsTesting {

using Modules::UI::Views::Element;
using Modules::UI::Views::View;

// A view template: a View with `key` on the root, registered as a child of the
// view above it when there is one. `more` adds further components to the root.
inline Platform::ObjectTemplate ViewTemplate(std::string key,
                                             std::vector<Platform::ObjectTemplate> children = {},
                                             std::vector<Support::AddComponents> more = {}) {
    std::vector<Support::AddComponents> components{[key](Platform::GameObject& object) {
        auto& view = object.AddComponent<View>(key);
        if (View* parent = Support::FindEnclosingComponent<View>(object)) {
            parent->AddChild(view);
        }
    }};
    components.insert(components.end(), more.begin(), more.end());
    return Support::MakeTemplate("View " + key, std::move(components), std::move(children));
}

// A child object with a widget W, registered in the view above as an element E with `key`.
template <class W, class E>
Platform::ObjectTemplate ElementTemplate(std::string key) {
    return Support::MakeTemplate(
        key, {[key](Platform::GameObject& object) {
            auto& widget = object.AddComponent<W>();
            Support::EnclosingComponent<View>(object).AddElement(std::make_unique<E>(key, widget));
        }});
}

// An element that writes its life into a trace.
class TracedElement : public Element {
public:
    TracedElement(std::string key, std::vector<std::string>& trace)
        : Element(std::move(key)), trace_(trace) {}
    void Initialize() override { trace_.push_back("initialize " + Key()); }
    void Dispose() override { trace_.push_back("dispose " + Key()); }

private:
    std::vector<std::string>& trace_;
};

// Adds traced elements with these keys to the view on the same object, in order.
inline Support::AddComponents TracedElements(std::vector<std::string> keys, std::vector<std::string>& trace) {
    return [keys = std::move(keys), &trace](Platform::GameObject& object) {
        for (const auto& key : keys) {
            object.GetComponent<View>()->AddElement(std::make_unique<TracedElement>(key, trace));
        }
    };
}

}  // namespace ViewsTesting
