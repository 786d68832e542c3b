#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "framework/services/remote/AddToRemoteAttribute.h"
#include "framework/services/remote/RemoteInfoHandle.h"
#include "platform/di/Object.h"
#include "platform/di/TypeName.h"
#include "platform/serialization/EngineJsonWriter.h"

namespace Modules::Remote::Settings {

// One default record of the remote library, kept as its own class. Copies
// share the record, so whoever asks for it gets the library's own object.
class RemoteDefault final {
public:
    // A default holding `record`, of the class T (any class the serialization
    // kit writes).
    template <class T>
    static RemoteDefault Of(T record);

    // The record's own class.
    std::type_index Type() const { return kind_->type; }

    // The record when its class is exactly T; null otherwise, also for a T
    // that the record's class derives from.
    template <class T>
    const T* As() const {
        return Type() == typeid(T) ? static_cast<const T*>(record_.get()) : nullptr;
    }

    // The remote key that the record's class carries, or nothing when it
    // carries no AddToRemoteAttribute.
    std::optional<std::string_view> RemoteKey() const { return kind_->remoteKey; }

    // The record as the engine's JSON writer writes it. Throws the kit's
    // WriteError for a record that would not load again.
    std::string ToEngineJson() const { return kind_->toEngineJson(record_.get()); }

    // A handle on the record itself.
    RemoteInfoHandle Handle() const { return RemoteInfoHandle(kind_->borrow(record_.get())); }

    // The readable name of the record's class, for messages.
    const std::string& TypeName() const { return kind_->typeName(); }

private:
    // What is known of one record class, once per class.
    struct Kind {
        std::type_index type;
        std::optional<std::string_view> remoteKey;
        std::string (*toEngineJson)(const void* record);
        Platform::DI::Object (*borrow)(const void* record);
        const std::string& (*typeName)();
    };

    template <class T>
    static const Kind& KindOf();

    RemoteDefault(std::shared_ptr<const void> record, const Kind& kind)
        : record_(std::move(record)), kind_(&kind) {}

    std::shared_ptr<const void> record_;
    const Kind* kind_;
};

template <class T>
RemoteDefault RemoteDefault::Of(T record) {
    return RemoteDefault(std::make_shared<const T>(std::move(record)), KindOf<T>());
}

template <class T>
const RemoteDefault::Kind& RemoteDefault::KindOf() {
    static const Kind kind{
        typeid(T),
        [] {
            if constexpr (Attributes::AddedToRemote<T>) {
                return std::optional<std::string_view>(Attributes::RemoteKey<T>());
            } else {
                return std::optional<std::string_view>();
            }
        }(),
        [](const void* record) {
            return Platform::Serialization::WriteEngineJson(*static_cast<const T*>(record));
        },
        [](const void* record) { return Platform::DI::Object::Borrowed(*static_cast<const T*>(record)); },
        &Platform::DI::TypeName<T>,
    };
    return kind;
}

}  // namespace Modules::Remote::Settings
