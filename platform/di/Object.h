#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/di/Types.h"

namespace Platform::DI {

// A type-erased handle on one object of any class, owning it or not, that can tell whether the
// object is of a given class or a subclass of it. For holders of mixed objects, such as the
// framework's DIManager, which remembers every object it made or injected and later gathers
// those that are a T.
class Object {
public:
    // Takes ownership; the object is freed with the handle.
    template <class T>
    static Object Owning(std::unique_ptr<T> object);

    // Refers to an object owned elsewhere, which must outlive the handle. An object of a
    // DynamicInjection hierarchy is taken as its own class, whatever T names.
    template <class T>
    static Object Borrowed(T& object);

    // The object as a T when it is of class T or of a (public, unambiguous) subclass of T;
    // nullptr otherwise. T is compared with the class the handle was made from and, for a
    // polymorphic object, with the object's own (most derived) class as well.
    template <class T>
    T* As() const;

    // The class the handle was made from, and the object's address as that class.
    std::type_index Type() const { return type; }
    void* Address() const { return address; }

private:
    template <class, class>
    friend class InjectedAs;

    template <class T>
    Object(T* object, std::shared_ptr<void> keepAlive)
        : address(const_cast<void*>(static_cast<const volatile void*>(object))),
          type(typeid(T)),
          dynamicAddress(address),
          dynamicType(typeid(T)),
          thrower(&Throw<T>),
          owner(std::move(keepAlive)) {
        if constexpr (std::is_polymorphic_v<T>) {
            dynamicAddress = const_cast<void*>(dynamic_cast<const volatile void*>(object));
            dynamicType = typeid(*object);
        }
    }

    template <class T>
    static void Throw(void* address) {
        throw static_cast<T*>(address);
    }

    void* address;
    std::type_index type;
    void* dynamicAddress;  // the most derived object, for a polymorphic class
    std::type_index dynamicType;
    void (*thrower)(void*);  // throws the address as the made-from class, for the base-class test
    std::shared_ptr<void> owner;
};

template <class T>
Object Object::Owning(std::unique_ptr<T> object) {
    Object handle = Borrowed(*object);
    handle.owner = std::shared_ptr<T>(std::move(object));
    return handle;
}

template <class T>
Object Object::Borrowed(T& object) {
    if constexpr (std::is_base_of_v<DynamicInjection, T>) {
        // Only the object's own class knows every interface it implements; a handle made from
        // the base would miss those that are not bases of the base.
        return static_cast<DynamicInjection&>(const_cast<std::remove_cv_t<T>&>(object)).BorrowAsOwnClass();
    } else {
        return Object(&object, nullptr);
    }
}

template <class Self, class Base>
Object InjectedAs<Self, Base>::BorrowAsOwnClass() {
    return Object(&static_cast<Self&>(*this), nullptr);
}

template <class T>
T* Object::As() const {
    if (type == typeid(T)) {
        return static_cast<T*>(address);
    }
    if (dynamicType == typeid(T)) {
        return static_cast<T*>(dynamicAddress);
    }
    // The language's own derived-to-base test, at run time: an exception of the made-from
    // pointer type is caught by a handler of any base pointer type.
    try {
        thrower(address);
    } catch (T* object) {
        return object;
    } catch (...) {
    }
    return nullptr;
}

}  // namespace Platform::DI
