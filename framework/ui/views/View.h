#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/extensions/TextExtensions.h"
#include "framework/ui/views/Element.h"
#include "framework/ui/views/ViewErrors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Modules::UI::Views {

// A part of a screen that code reaches by name: a key, child views found by key,
// and typed elements found by kind and key. It owns its elements: it initialises
// them, in list order, when its object is created and disposes of them, in list
// order, when it is destroyed.
class View final : public Platform::Component {
public:
    explicit View(std::string key = {}) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }

    // The first child view, in list order, whose key equals `key` (exactly);
    // null when there is none (a child that is gone counts as none).
    View* operator[](std::string_view key) const;

    // With `from` empty: the first element, in list order, that is a T and whose
    // key equals `key` (the kind is matched first). Otherwise the same search in
    // the child view this[from] alone, not in this view or deeper. Throws
    // ViewSetUpError when there is no such element or no such child.
    template <std::derived_from<Element> T>
    T& GetElement(std::string_view key, std::string_view from = {}) const {
        if (!Common::Extensions::TextExtensions::IsNullOrEmpty(from)) {
            return Child(from).GetElement<T>(key);
        }
        for (const auto& element : elements_) {
            if (auto* match = dynamic_cast<T*>(element.get()); match != nullptr && match->Key() == key) {
                return *match;
            }
        }
        throw ViewSetUpError(MissingElement(key));
    }

    // Scene data, set while the view's object is built (before it is created).
    void AddChild(View& child);
    void AddElement(std::unique_ptr<Element> element);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    View& Child(std::string_view key) const;
    std::string MissingElement(std::string_view key) const;

    std::string key_;
    std::vector<Platform::Handle<View>> children_;
    std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace Modules::UI::Views
