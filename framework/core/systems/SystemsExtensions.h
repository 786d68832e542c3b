#pragma once

#include <typeindex>
#include <vector>

#include "framework/core/systems/BaseComponent.h"
#include "framework/core/systems/IRegistrable.h"
#include "framework/core/systems/ISystem.h"

namespace Modules::Systems {

// The process-wide registry that joins systems and entities: every system is
// offered every registered entity and every entity every registered system,
// whichever registers first, in registration order.
class SystemsExtensions {
public:
    // Adds the system, then offers it every registered entity.
    static void Register(ISystem& system);
    // Removes the system; its archetypes stay, no hook runs.
    static void Unregister(ISystem& system);
    // Adds the entity, then offers it to every registered system.
    static void Register(IRegistrable& registrable);
    // Tells every system the entity is leaving, then removes it.
    static void Unregister(IRegistrable& registrable);

    // Removes a system or entity that is being destroyed, without telling anyone.
    static void Forget(const ISystem& system) noexcept;
    static void Forget(const IRegistrable& registrable) noexcept;

    // Empties both lists; the program calls it when it starts.
    static void Clear();

    static std::size_t systemCount();
    static std::size_t registrableCount();

    // The component stored under exactly the class T (a subclass of T is not found).
    template <class T>
    static T* TryGetBaseComponent(const IRegistrable& source) {
        const auto& components = source.Components();
        const auto found = components.find(std::type_index(typeid(T)));
        if (found == components.end()) {
            return nullptr;
        }
        return dynamic_cast<T*>(found->second);
    }
};

}  // namespace Modules::Systems
