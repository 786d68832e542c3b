#pragma once

#include <concepts>
#include <string_view>

namespace Modules::Common {

// Marks a configuration asset class as one meant for the ScriptableLibrary. The class
// carries it as a static member; its search name is "Configs/" followed by the class
// name:
//
//   class PlayerConfigurationSO : public Platform::Asset {
//   public:
//       static constexpr AddToLibraryAttribute addToLibrary{"Configs/PlayerConfigurationSO"};
//   };
//
// The run time finds configurations by class, never by search name.
struct AddToLibraryAttribute {
    std::string_view searchName;

    constexpr explicit AddToLibraryAttribute(std::string_view name) : searchName(name) {}
};

// True for a class that carries the library marker.
template <class T>
concept AddedToLibrary = requires {
    { T::addToLibrary } -> std::convertible_to<const AddToLibraryAttribute&>;
};

// The search name of a class that carries the library marker.
template <AddedToLibrary T>
constexpr std::string_view SearchName() {
    return T::addToLibrary.searchName;
}

}  // namespace Modules::Common
