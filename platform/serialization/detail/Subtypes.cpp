/*
 * Makes class names readable through the C++ ABI's demangler.
 */
#include "platform/serialization/detail/Subtypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::Serialization::detail {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it; if it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Platform::Serialization::detail
