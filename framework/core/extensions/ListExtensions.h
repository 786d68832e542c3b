#pragma once

#include "framework/core/extensions/ShuffledSequence.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Modules::CommonModule::Extensions {

// GetRandom was asked for an element of an empty list.
class EmptyListError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Operations on lists and sequences.
class ListExtensions final {
public:
    ListExtensions() = delete;

    // The elements of `source` in a random order, from a generator made for this call.
    // Lazy: the order is drawn when the result is walked, from the source as it is then,
    // and each walk draws a new order. An lvalue source is referred to, not copied.
    template <std::ranges::viewable_range R>
    requires std::ranges::input_range<R>
    static auto Shuffle(R&& source) {
        return ShuffledSequence<std::views::all_t<R>>(std::views::all(std::forward<R>(source)),
                                                      std::make_shared<std::mt19937>(NewSeed()));
    }

    // An element of `source` at an index drawn uniformly, by a generator made for this
    // call. The list is not changed. Throws EmptyListError for an empty list.
    template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R> && std::ranges::borrowed_range<R>
    static decltype(auto) GetRandom(R&& source) {
        const auto count = std::ranges::size(source);
        if (count == 0) {
            throw EmptyListError("GetRandom needs a list with at least one element");
        }
        std::mt19937 generator(NewSeed());
        std::uniform_int_distribution<std::size_t> indexDistribution(0, static_cast<std::size_t>(count) - 1);
        return *(std::ranges::begin(source) +
                 static_cast<std::ranges::range_difference_t<R>>(indexDistribution(generator)));
    }

    // Appends `value` unless the list already holds an equal element.
    template <class T>
    static void AddIfNotContains(std::vector<T>& source, const T& value) {
        if (std::ranges::find(source, value) == source.end()) {
            source.push_back(value);
        }
    }

    // Removes the first element equal to `value`, if there is one.
    template <class T>
    static void RemoveIfContains(std::vector<T>& source, const T& value) {
        if (auto found = std::ranges::find(source, value); found != source.end()) {
            source.erase(found);
        }
    }

    // `destination` = the first element, in order, that points to a T (of class T or a
    // subclass); empty entries are skipped. True when found; otherwise null and false.
    // The elements are pointers or smart pointers to a polymorphic base.
    template <class T, std::ranges::input_range R>
    requires requires(std::ranges::range_reference_t<R> element) {
        dynamic_cast<T*>(std::to_address(element));
    }
    static bool TryFindOfType(R&& source, T*& destination) {
        for (auto&& element : source) {
            if (T* match = dynamic_cast<T*>(std::to_address(element))) {
                destination = match;
                return true;
            }
        }
        destination = nullptr;
        return false;
    }

    // `destination` = the first element for which `predicate` is true; no later element
    // is tested. True when found; otherwise the default of T and false.
    template <std::ranges::input_range R, class Predicate, class T>
    requires std::predicate<Predicate&, std::ranges::range_reference_t<R>> &&
        std::assignable_from<T&, std::ranges::range_reference_t<R>> && std::default_initializable<T>
    static bool TryFind(R&& source, Predicate predicate, T& destination) {
        for (auto&& element : source) {
            if (std::invoke(predicate, element)) {
                destination = element;
                return true;
            }
        }
        destination = T{};
        return false;
    }

    // True when some element of `source` equals `element`.
    template <std::ranges::input_range R, class U>
    requires std::equality_comparable_with < std::ranges::range_reference_t<R>,
    const U& > static bool Contains(R&& source, const U& element) {
        for (auto&& candidate : source) {
            if (candidate == element) {
                return true;
            }
        }
        return false;
    }

private:
    static std::random_device::result_type NewSeed() { return std::random_device{}(); }
};

}  // namespace Modules::CommonModule::Extensions
