#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/serialization/Json.h"

namespace Platform {

class GameObject;

// A broken set-up of component types: one tag registered twice.
class ComponentTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The component classes that template files may name, each under a type tag, with
// the function that adds one to an object and reads its editor values from the
// component's entry (a JSON object whose members are named after its fields; a
// missing member keeps the field's default).
class ComponentTypes {
public:
    using AddComponent = std::function<void(GameObject& object, const Serialization::Json& data)>;

    // Registers `add` under `tag`. Throws ComponentTypeError when the tag is taken.
    void Register(std::string tag, AddComponent add);

    // The function registered under `tag`, or null.
    const AddComponent* Find(std::string_view tag) const;

private:
    std::map<std::string, AddComponent, std::less<>> types_;
};

}  // namespace Platform
