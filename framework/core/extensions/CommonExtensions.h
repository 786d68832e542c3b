#pragma once

#include "framework/core/extensions/ConcatSequence.h"
#include "framework/core/extensions/EnumExtensions.h"
#include "platform/core/EnumInfo.h"
#include "platform/math/Vector.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Platform::UI {
class RectTransform;
}

namespace Modules::Common::Extensions {

// Operations on layer masks, collections, sequences, enumerations and screen rectangles.
class CommonExtensions final {
public:
    CommonExtensions() = delete;

    // True when bit `layer` (taken modulo 32) of the 32-bit layer mask is set; all 32
    // layers can be tested, layer 31 included.
    static constexpr bool IncludesLayer(std::uint32_t mask, std::int32_t layer) {
        const std::uint32_t bit = std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31u);
        return (mask & bit) != 0;
    }

    // Every element of each sequence in argument order, evaluated lazily (see
    // ConcatSequence). Lvalue sequences are referred to, rvalue ones kept in the result.
    template <std::ranges::viewable_range... Rs>
    requires(sizeof...(Rs) > 0) static auto Concat(Rs&&... sources) {
        return ConcatSequence<std::views::all_t<Rs>...>(std::views::all(std::forward<Rs>(sources))...);
    }

    // The element with the greatest value of `predicate`, which is called once per
    // element. The first of equal values wins; a not-a-number value loses to any
    // number. Nothing for an empty sequence.
    template <std::ranges::input_range R, class Selector>
    requires std::convertible_to < std::invoke_result_t<Selector&, std::ranges::range_reference_t<R>>,
    float > static std::optional<std::ranges::range_value_t<R>> MaxBy(R&& source, Selector predicate) {
        std::optional<std::ranges::range_value_t<R>> best;
        float bestValue = 0.0f;
        for (auto&& element : source) {
            const float value = std::invoke(predicate, element);
            if (!best || value > bestValue || (std::isnan(bestValue) && !std::isnan(value))) {
                best.emplace(element);
                bestValue = value;
            }
        }
        return best;
    }

    // The declared value of T that follows `source` in ascending unsigned order; after
    // the last one, the first. A `source` that is no declared value gives the first
    // declared value above it, or the first of all.
    template <Platform::DescribedEnum T>
    static constexpr T Next(T source) {
        const auto values = EnumExtensions::All<T>();
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
        for (T value : values) {
            if (static_cast<Unsigned>(value) > static_cast<Unsigned>(source)) {
                return value;
            }
        }
        return values.empty() ? source : values.front();
    }

    // True when the collection has no element.
    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C& source) {
        return std::ranges::size(source) < 1;
    }

    // True when the collection is absent or has no element.
    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C* source) {
        return source == nullptr || IsNullOrEmpty(*source);
    }

    // The point halfway between the bottom-left and the top-right world corners,
    // in all three coordinates.
    static Platform::Vec3 GetWorldPosition(const Platform::UI::RectTransform& source);

    // The rectangle from the bottom-left world corner to the top-right one: x and y
    // of the bottom-left corner, then the differences of the two corners.
    static Platform::Rect GetWorldRect(const Platform::UI::RectTransform& rectTransform);

    // True when the world rectangle of `rectTransform` encloses that of `other`;
    // touching edges count as enclosed, so a rectangle contains itself.
    static bool FullyContains(const Platform::UI::RectTransform& rectTransform,
                              const Platform::UI::RectTransform& other);
};

}  // namespace Modules::Common::Extensions
