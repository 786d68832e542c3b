#pragma once

#include <string>
#include <typeinfo>

namespace Platform::DI {

// The readable (demangled) name of a type, as used in the container's error messages.
std::string Demangle(const std::type_info& type);

// The demangled name of T, computed once per type; the reference stays valid for the program's life.
template <class T>
const std::string& TypeName() {
    static const std::string name = Demangle(typeid(T));
    return name;
}

}  // namespace Platform::DI
