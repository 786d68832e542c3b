/*
 * Holds one adding function per tag in a map; a second registration throws and leaves the first in
 * place, and a pointer from Find stays valid while further tags are added.
 */
#include "platform/assets/ComponentTypes.h"

#include <utility>

namespace Platform {

void ComponentTypes::Register(std::string tag, AddComponent add) {
    if (types_.contains(tag)) {
        throw ComponentTypeError("the component type \"" + tag + "\" is registered twice");
    }
    types_.emplace(std::move(tag), std::move(add));
}

const ComponentTypes::AddComponent* ComponentTypes::Find(std::string_view tag) const {
    const auto found = types_.find(tag);
    return found == types_.end() ? nullptr : &found->second;
}

}  // namespace Platform
