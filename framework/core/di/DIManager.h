#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/di/ResolveType.h"
#include "framework/core/loop/HasFlag.h"
#include "platform/di/Container.h"
#include "platform/di/Object.h"

namespace Modules::DI {

// One per container: builds objects through its container with extra
// constructor arguments, injects existing objects, and remembers everything it
// made or injected. What it made, the container keeps and frees in reverse
// creation order, so a made object goes before the objects it was made from.
class DIManager {
public:
    using Dependencies = Platform::DI::Types<Platform::DI::Container&>;

    explicit DIManager(Platform::DI::Container& container) : container_(container) {}

    Platform::DI::Container& Container() const { return container_; }

    // A new T built with `arguments` matched to its parameters by type, the rest
    // resolved from this manager's container and its ancestors. Remembered.
    template <class T, class... Args>
    T& Instantiate(Args&&... arguments) {
        T& made = container_.Keep(container_.Instantiate<T>(std::forward<Args>(arguments)...));
        injected_.push_back(Platform::DI::Object::Borrowed(made));
        return made;
    }

    // Fills the object's injected fields and calls its inject method, then
    // remembers it (the caller keeps ownership).
    template <class T, class... Args>
    void Inject(T& source, Args&&... arguments) {
        container_.Inject(source, std::forward<Args>(arguments)...);
        injected_.push_back(Platform::DI::Object::Borrowed(source));
    }

    // The remembered objects that are a T (Injected), then the container's
    // bindings of T (Binded), as `type` asks; a new list each call.
    template <class T>
    std::vector<T*> Resolve(ResolveType type) {
        std::vector<T*> list;
        Loop::HasFlag(type)
            .Set(ResolveType::Injected, true,
                 [&] {
                     for (const auto& object : injected_) {
                         if (T* item = object.template As<T>()) {
                             list.push_back(item);
                         }
                     }
                 })
            .Set(ResolveType::Binded, true, [&] {
                for (T* item : container_.ResolveAll<T>()) {
                    list.push_back(item);
                }
            });
        return list;
    }

private:
    Platform::DI::Container& container_;
    std::vector<Platform::DI::Object> injected_;
};

}  // namespace Modules::DI
