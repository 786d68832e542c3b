#pragma once

#include <typeindex>
#include <unordered_map>

namespace Modules::Systems {

template <class T>
class BaseComponent;

// The components of an entity keyed by their exact class.
using ComponentMap = std::unordered_map<std::type_index, BaseComponent<void>*>;

// An entity that systems may inspect.
class IRegistrable {
public:
    virtual ~IRegistrable() = default;
    virtual const ComponentMap& Components() const = 0;
};

}  // namespace Modules::Systems
