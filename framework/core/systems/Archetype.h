#pragma once

#include <cstddef>
#include <functional>
#include <tuple>

namespace Modules::Systems {

// The components of one entity that a system works on, by reference, in the
// system's type-parameter order. Unpacks with structured bindings:
//   auto [click, currency] = archetype;
template <class... Items>
class Archetype {
public:
    static_assert(sizeof...(Items) >= 1 && sizeof...(Items) <= 4, "an archetype holds one to four items");

    explicit Archetype(Items&... items) : items_(&items...) {}

    template <std::size_t I>
    auto& item() const {
        return *std::get<I>(items_);
    }
    auto& item1() const { return item<0>(); }
    auto& item2() const requires(sizeof...(Items) >= 2) { return item<1>(); }
    auto& item3() const requires(sizeof...(Items) >= 3) { return item<2>(); }
    auto& item4() const requires(sizeof...(Items) >= 4) { return item<3>(); }

    // True when this archetype holds exactly these component objects.
    bool Holds(const Items&... items) const {
        return items_ == std::tuple<Items*...>(const_cast<Items*>(&items)...);
    }

    // Raised by nobody inside the framework; kept for systems that want to tell
    // their archetypes' observers that the items changed.
    std::function<void(Items&...)> OnChanged;

    template <std::size_t I>
    friend auto& get(const Archetype& archetype) {
        return archetype.template item<I>();
    }

private:
    std::tuple<Items*...> items_;  // components are owned by their scene objects
};

}  // namespace Modules::Systems

template <class... Items>
struct std::tuple_size<Modules::Systems::Archetype<Items...>>
    : std::integral_constant<std::size_t, sizeof...(Items)> {};

template <std::size_t I, class... Items>
struct std::tuple_element<I, Modules::Systems::Archetype<Items...>> {
    using type = std::tuple_element_t<I, std::tuple<Items...>>&;
};
