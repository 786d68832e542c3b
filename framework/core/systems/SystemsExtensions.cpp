/*
 * Keeps two process-wide lists of raw pointers, one of systems and one of entities, and pairs
 * them: whichever side joins is appended to its own list and then walks the other. A shared flag
 * rejects changes made during a walk, except through Forget. Nothing here locks, so calls must not
 * overlap between threads.
 */
#include "framework/core/systems/SystemsExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Modules::Systems {
namespace {

struct Registry {
    std::vector<ISystem*> systems;            // systems leave on destruction
    std::vector<IRegistrable*> registrables;  // entities leave on destruction
    bool walking = false;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// The lists must not change while they are walked: a system or entity that
// registers from inside a registration hook is a programming error.
class WalkGuard {
public:
    // Throws before setting the flag; a guard whose constructor throws runs no destructor, so the
    // outer walk's flag stays set.
    WalkGuard() {
        if (registry().walking) {
            throw std::logic_error(
                "systems and entities cannot register or unregister from a registration hook");
        }
        registry().walking = true;
    }
    ~WalkGuard() { registry().walking = false; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
};

template <class T>
void RemoveFirst(std::vector<T*>& list, T* value) {
    if (auto found = std::find(list.begin(), list.end(), value); found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

void SystemsExtensions::Register(ISystem& system) {
    WalkGuard guard;
    auto& state = registry();
    state.systems.push_back(&system);
    for (IRegistrable* registrable : state.registrables) {
        system.Register(*registrable);
    }
}

void SystemsExtensions::Unregister(ISystem& system) {
    WalkGuard guard;
    RemoveFirst(registry().systems, &system);
}

void SystemsExtensions::Register(IRegistrable& registrable) {
    WalkGuard guard;
    auto& state = registry();
    state.registrables.push_back(&registrable);
    for (ISystem* system : state.systems) {
        system->Register(registrable);
    }
}

// The entity must still hold its components here, because System looks them up again to find the
// archetype to drop. Behaviour therefore unregisters before it disposes them.
void SystemsExtensions::Unregister(IRegistrable& registrable) {
    WalkGuard guard;
    auto& state = registry();
    for (ISystem* system : state.systems) {
        system->Unregister(registrable);
    }
    RemoveFirst(state.registrables, &registrable);
}

// Takes no WalkGuard, since a throw from a noexcept function would end the program. A system that
// is not listed is simply ignored.
void SystemsExtensions::Forget(const ISystem& system) noexcept {
    std::erase(registry().systems, &system);
}

void SystemsExtensions::Forget(const IRegistrable& registrable) noexcept {
    std::erase(registry().registrables, &registrable);
}

// Runs no hooks, so systems keep their archetypes. A BaseSystem that had already joined does not
// rejoin through OnConstructed.
void SystemsExtensions::Clear() {
    WalkGuard guard;
    registry().systems.clear();
    registry().registrables.clear();
}

std::size_t SystemsExtensions::systemCount() {
    return registry().systems.size();
}
std::size_t SystemsExtensions::registrableCount() {
    return registry().registrables.size();
}

}  // namespace Modules::Systems
