#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "framework/core/systems/Archetype.h"
#include "framework/core/systems/BaseSystem.h"

namespace Modules::Systems {

// A system over entities that carry every one of the component classes Ts
// (looked up by exact class). Derived systems walk archetypes() in their own
// per-frame update.
template <class... Ts>
class System : public BaseSystem<Archetype<Ts...>> {
public:
    void Register(IRegistrable& registrable) override {
        std::tuple<Ts*...> found{SystemsExtensions::TryGetBaseComponent<Ts>(registrable)...};
        if (!AllFound(found)) {
            return;
        }
        std::apply([this](Ts*... components) { this->archetypes_.emplace_back(*components...); }, found);
        std::apply([this](Ts*... components) { OnRegistered(*components...); }, found);
    }

    void Unregister(IRegistrable& registrable) override {
        std::tuple<Ts*...> found{SystemsExtensions::TryGetBaseComponent<Ts>(registrable)...};
        if (!AllFound(found)) {
            return;
        }
        auto& list = this->archetypes_;
        auto match = std::find_if(list.begin(), list.end(), [&](const Archetype<Ts...>& archetype) {
            return std::apply([&](Ts*... components) { return archetype.Holds(*components...); }, found);
        });
        if constexpr (sizeof...(Ts) == 1) {
            // A one-component system reports the leave whether or not it held the entity.
            if (match != list.end()) {
                list.erase(match);
            }
            std::apply([this](Ts*... components) { OnUnregistered(*components...); }, found);
        } else {
            if (match == list.end()) {
                return;
            }
            const auto index = match - list.begin();
            std::apply([this](Ts*... components) { OnUnregistered(*components...); }, found);
            if (index < static_cast<std::ptrdiff_t>(list.size())) {
                list.erase(list.begin() + index);
            }
        }
    }

protected:
    virtual void OnRegistered(Ts&...) {}
    virtual void OnUnregistered(Ts&...) {}

private:
    static bool AllFound(const std::tuple<Ts*...>& found) {
        return std::apply([](auto*... components) { return ((components != nullptr) && ...); }, found);
    }
};

// Makes a system outside the container and lets it join the registry.
template <class TSystem, class... Args>
std::unique_ptr<TSystem> MakeSystem(Args&&... args) {
    auto system = std::make_unique<TSystem>(std::forward<Args>(args)...);
    system->OnConstructed();
    return system;
}

}  // namespace Modules::Systems
