#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace Modules::Common {

// The priority that one member of an enumeration carries.
class PriorityAttribute {
public:
    constexpr explicit PriorityAttribute(std::int32_t priority) : priority_(priority) {}

    constexpr std::int32_t Priority() const { return priority_; }

private:
    std::int32_t priority_;
};

// One member of E with its priority.
template <class E>
struct MemberPriority {
    E member;
    PriorityAttribute attribute;
};

// An enumeration gives some of its members a priority by specialising this trait; a
// member it does not list has priority 0:
//
//   template <> struct Modules::Common::EnumPriorities<Alert> {
//       static constexpr std::array members{
//           MemberPriority<Alert>{Alert::Warning, PriorityAttribute(1)},
//           MemberPriority<Alert>{Alert::Error, PriorityAttribute(2)},
//       };
//   };
template <class E>
struct EnumPriorities;

template <class E>
concept HasEnumPriorities = std::is_enum_v<E> && requires {
    EnumPriorities<E>::members;
};

}  // namespace Modules::Common
