#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/gameplay/ComponentFields.h"
#include "game/core/gameplay/ObjectPath.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Common::Views {

// An editor-set reference from a view element to a component of its own
// template: template data names the object by its path from the element's
// object (see Gameplay::ObjectPath), and the element follows the path once the
// whole tree exists, when it is created. Reads as none when the path finds no
// object or no T on it, and once that component is gone.
template <class T>
class ComponentReference {
public:
    // `defaultPath` is followed when the data names no object ("" is the
    // element's own object); without one the reference stays empty.
    explicit ComponentReference(std::optional<std::string> defaultPath = std::nullopt) {
        if (defaultPath.has_value()) {
            path_ = Gameplay::ObjectPath(std::move(*defaultPath));
        }
    }

    // Reads the member `name` (a path text). Throws
    // Platform::Serialization::ReadError when it is not a text.
    void Read(const Platform::ComponentData& data, std::string_view name) {
        Gameplay::ComponentFields::ReadObjectPath(data, name, path_);
    }

    // Follows the path from `from`; nothing when there is no path.
    void Resolve(Platform::GameObject& from) {
        if (!path_.has_value()) {
            return;
        }
        Platform::GameObject* object = path_->Find(from);
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        target_ = found != nullptr ? found->template GetHandle<T>() : Platform::Handle<T>{};
    }

    // Refers to `component` from now on, whatever the path names.
    void Set(T& component) { target_ = component.template GetHandle<T>(); }

    T* Get() const { return target_.Get(); }

private:
    std::optional<Gameplay::ObjectPath> path_;
    Platform::Handle<T> target_;
};

}  // namespace Common::Views
