#pragma once

#include <concepts>
#include <string_view>

namespace Modules::Remote::Attributes {

// Marks a remote record class with its remote key, under which its default is
// published to the remote-config service. The class carries it as a static
// member:
//
//   struct PlayerRemoteInfo {
//       static constexpr AddToRemoteAttribute addToRemote{"player_remote_key"};
//       ...
//   };
//
// Lookups of records go by class, never by this key.
struct AddToRemoteAttribute {
    std::string_view searchName;

    constexpr explicit AddToRemoteAttribute(std::string_view name) : searchName(name) {}
};

// True for a class that carries the remote marker.
template <class T>
concept AddedToRemote = requires {
    { T::addToRemote } -> std::convertible_to<const AddToRemoteAttribute&>;
};

// The remote key of a class that carries the remote marker.
template <AddedToRemote T>
constexpr std::string_view RemoteKey() {
    return T::addToRemote.searchName;
}

}  // namespace Modules::Remote::Attributes
