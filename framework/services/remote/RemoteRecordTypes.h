#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "framework/services/remote/RemoteDefault.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/JsonDocument.h"

namespace Modules::Remote::Settings {

// The remote record classes that the remote library's data may name, each
// under a type tag. The framework knows none: each game record registers
// itself, and the library's entries are built through this list.
class RemoteRecordTypes {
public:
    // One registered class: its tag, its type, and how a default is read from
    // the members of an entry.
    struct Entry {
        std::string tag;
        std::type_index type;
        RemoteDefault (*read)(const Platform::Serialization::Json& data);
    };

    // Registers T under `tag`. Throws Platform::AssetTypeError when the tag or
    // the class is registered already. A record may not have a field named
    // "type": an entry's "type" member is its tag.
    template <class T>
    void Register(std::string tag);

    // The entry registered under `tag`, or null.
    const Entry* FindByTag(std::string_view tag) const;
    // The entry registered for exactly the class `type`, or null.
    const Entry* FindByType(std::type_index type) const;

    // The member of a library entry that names its class.
    static constexpr std::string_view TYPE_MEMBER = "type";

private:
    template <class T>
    static consteval bool HasFieldNamedType();

    void Add(Entry entry);

    std::vector<Entry> entries_;
};

template <class T>
consteval bool RemoteRecordTypes::HasFieldNamedType() {
    if constexpr (Platform::Serialization::Record<T>) {
        return std::apply([](const auto&... field) { return ((field.name == TYPE_MEMBER) || ...); },
                          T::Fields());
    } else {
        return false;
    }
}

template <class T>
void RemoteRecordTypes::Register(std::string tag) {
    static_assert(
        !HasFieldNamedType<T>(),
        "a remote record may not have a field named \"type\": a library entry names its class there");
    Add(Entry{std::move(tag), typeid(T), [](const Platform::Serialization::Json& data) {
                  return RemoteDefault::Of(Platform::Serialization::FromJson<T>(data));
              }});
}

}  // namespace Modules::Remote::Settings
