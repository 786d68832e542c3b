#pragma once

#include "framework/core/common/attributes/PriorityAttribute.h"
#include "platform/core/EnumInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace Modules::Common::Extensions {

// Operations over the declared members of an enumeration (described through
// Platform::EnumInfo) and the priorities its members carry (EnumPriorities).
class EnumExtensions final {
public:
    EnumExtensions() = delete;

    template <Platform::DescribedEnum T>
    using Members =
        std::array<T, std::tuple_size_v<std::remove_cvref_t<decltype(Platform::EnumInfo<T>::members)>>>;

    // Every declared value of T, in ascending order of the values taken as unsigned
    // numbers (so a member of -1 comes last). `source` only names the enumeration.
    template <Platform::DescribedEnum T>
    static constexpr Members<T> All(T source = T{});

    // Of the declared values whose bits are all set in `flags` (a declared zero value
    // always is), the one with the highest priority; among equal priorities the lowest
    // as an unsigned number. The zero value of T when no declared value is contained.
    template <Platform::DescribedEnum T>
    static constexpr T GetElementWithHighestPriority(T flags);

private:
    template <class T>
    static constexpr auto Unsigned(T value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
    }

    // The priority the member `value` carries; 0 when it carries none.
    template <class T>
    static constexpr std::int32_t GetPriority(T value);
};

template <Platform::DescribedEnum T>
constexpr EnumExtensions::Members<T> EnumExtensions::All(T /*source*/) {
    Members<T> values{};
    std::ranges::transform(Platform::EnumMembers<T>(), values.begin(),
                           [](const auto& member) { return member.value; });
    std::ranges::sort(values, {}, [](T value) { return Unsigned(value); });
    return values;
}

template <Platform::DescribedEnum T>
constexpr T EnumExtensions::GetElementWithHighestPriority(T flags) {
    bool found = false;
    T best{};
    std::int32_t bestPriority = 0;
    for (T value : All<T>()) {
        const bool contained = (Unsigned(value) & Unsigned(flags)) == Unsigned(value);
        if (!contained) {
            continue;
        }
        // Strictly higher only: the earliest in unsigned order wins a tie.
        const std::int32_t priority = GetPriority(value);
        if (!found || priority > bestPriority) {
            found = true;
            best = value;
            bestPriority = priority;
        }
    }
    return found ? best : T{};
}

template <class T>
constexpr std::int32_t EnumExtensions::GetPriority(T value) {
    if constexpr (HasEnumPriorities<T>) {
        for (const auto& entry : EnumPriorities<T>::members) {
            if (entry.member == value) {
                return entry.attribute.Priority();
            }
        }
    }
    return 0;
}

}  // namespace Modules::Common::Extensions
