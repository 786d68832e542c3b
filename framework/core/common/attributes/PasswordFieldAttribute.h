#pragma once

#include <type_traits>

namespace Modules::Common {

// Marks a text field as a password: edited hidden, never written into data files of
// the repository and never logged. A field is marked by specialising the trait for
// its member pointer:
//
//   template <> struct Modules::Common::PasswordFieldAttribute<&PublishingSettings::password>
//       : std::true_type {};
template <auto Member>
struct PasswordFieldAttribute : std::false_type {};

// True when the field `Member` carries the password marker.
template <auto Member>
inline constexpr bool IsPasswordField = PasswordFieldAttribute<Member>::value;

}  // namespace Modules::Common
