#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Scene.h"

namespace Modules::UI::Templates {

// Answers what the root object of a template carries without running any hook
// of the template's components. Each template is built once, the first time it
// is asked about, in a private scene under an inactive root: components of an
// inactive object get no creation hook, no frame call and no destruction hook,
// and the game's scene never sees these objects (nothing finds or draws them).
//
// The list of templates is the caller's (a settings asset) and must outlive this
// object; it is read, never copied or changed.
class TemplatePrototypes {
public:
    explicit TemplatePrototypes(const std::vector<Platform::ObjectTemplate>& templates);
    TemplatePrototypes(const TemplatePrototypes&) = delete;
    TemplatePrototypes& operator=(const TemplatePrototypes&) = delete;
    ~TemplatePrototypes();

    const std::vector<Platform::ObjectTemplate>& Templates() const { return templates_; }

    // The index of the first template, in list order, whose root object carries
    // a T (the class or a subclass) for which `accept` holds; nothing when none
    // does. Templates are built only up to the one found.
    template <class T, class Accept>
    std::optional<std::size_t> FindFirst(Accept accept) {
        for (std::size_t index = 0; index < templates_.size(); ++index) {
            if (const T* carried = Prototype(index).GetComponent<T>();
                carried != nullptr && accept(*carried)) {
                return index;
            }
        }
        return std::nullopt;
    }
    template <class T>
    std::optional<std::size_t> FindFirst() {
        return FindFirst<T>([](const T&) { return true; });
    }

    // The root object built from template `index` (inactive; never to be activated).
    const Platform::GameObject& Prototype(std::size_t index);

private:
    const std::vector<Platform::ObjectTemplate>& templates_;
    std::unique_ptr<Platform::Scene> scene_;
    Platform::GameObject* inactiveRoot_ = nullptr;         // owned by scene_
    std::vector<const Platform::GameObject*> prototypes_;  // owned by scene_; null until built
};

}  // namespace Modules::UI::Templates
