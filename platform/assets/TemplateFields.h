#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"
#include "platform/math/Vector.h"
#include "platform/serialization/Json.h"

namespace Platform {

// A link of template data that leads nowhere: a path with no object, or an
// object without the component the link needs. Thrown while the template is
// instantiated, once its tree is built.
class TemplateDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform

// Readers for the member kinds of a component's entry in a template file that the
// serialization kit has no conversion of its own for. Each leaves its field alone
// when the member is missing and throws Platform::Serialization::ReadError,
// naming the member, when it has the wrong kind.
namespace Platform::TemplateFields {

using ComponentData = Serialization::Json;

// {"x", "y"}; a missing coordinate keeps its value.
void ReadVec2(const ComponentData& data, std::string_view name, Vec2& field);
// {"x", "y", "z"}.
void ReadVec3(const ComponentData& data, std::string_view name, Vec3& field);
// {"r", "g", "b", "a"}, each between 0 and 1.
void ReadColor(const ComponentData& data, std::string_view name, Color& field);

// An enumeration stored as the index of its member, 0 to count - 1.
void ReadIndex(const ComponentData& data, std::string_view name, int count, int& field);
template <class E>
    requires std::is_enum_v<E>
void ReadEnum(const ComponentData& data, std::string_view name, int count, E& field) {
    int index = static_cast<int>(field);
    ReadIndex(data, name, count, index);
    field = static_cast<E>(index);
}

// The object a link member names: the member is the path of that object from
// `object` (see FindByPath). Once the whole tree being built exists, `link`
// receives it. A missing member links nothing; a path that leads nowhere throws
// TemplateDataError then.
void LinkObject(GameObject& object, const ComponentData& data, std::string_view name,
                std::function<void(GameObject&)> link);

// LinkObject to the first T on the object named; an object without a T throws
// TemplateDataError.
template <class T>
void LinkComponent(GameObject& object, const ComponentData& data, std::string_view name,
                   std::function<void(T&)> link) {
    LinkObject(object, data, name, [link = std::move(link), member = std::string(name)](GameObject& target) {
        T* component = target.GetComponent<T>();
        if (component == nullptr) {
            throw TemplateDataError("\"" + member + "\" names the object \"" + target.name() +
                                    "\", which carries no component of the kind it needs");
        }
        link(*component);
    });
}

// LinkComponent for every path of a list member, in list order: `link` receives
// the components all together.
template <class T>
void LinkComponents(GameObject& object, const ComponentData& data, std::string_view name,
                    std::function<void(std::vector<T*>)> link);

namespace detail {
std::vector<std::string> ReadPaths(const ComponentData& data, std::string_view name, bool& present);
void ThrowMissingLink(const GameObject& from, std::string_view member, const std::string& path);
}  // namespace detail

template <class T>
void LinkComponents(GameObject& object, const ComponentData& data, std::string_view name,
                    std::function<void(std::vector<T*>)> link) {
    bool present = false;
    std::vector<std::string> paths = detail::ReadPaths(data, name, present);
    if (!present) {
        return;
    }
    object.scene().WhenBuilt([from = object.GetHandle(), paths = std::move(paths), link = std::move(link),
                              member = std::string(name)] {
        GameObject* origin = from.Get();
        if (origin == nullptr) {
            return;
        }
        std::vector<T*> found;
        found.reserve(paths.size());
        for (const std::string& path : paths) {
            GameObject* target = FindByPath(*origin, path);
            T* component = target != nullptr ? target->GetComponent<T>() : nullptr;
            if (component == nullptr) {
                detail::ThrowMissingLink(*origin, member, path);
            }
            found.push_back(component);
        }
        link(std::move(found));
    });
}

}  // namespace Platform::TemplateFields
