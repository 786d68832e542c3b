#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/ObjectTemplate.h"
#include "platform/serialization/Json.h"

namespace Platform {

class GameObject;

// The editor values of one component as a template file holds them: a JSON
// object whose members are named after the component's fields, and whose
// "type" member names the component's class.
using ComponentData = Serialization::Json;

// Adds a new component to `object` and reads its editor values from `data`.
// Runs while the template's tree is being built, before any creation hook.
using AddComponentFromData = std::function<void(GameObject& object, const ComponentData& data)>;

// Takes one component type: its tag in template files and how to add it.
using RegisterComponentType = std::function<void(std::string tag, AddComponentFromData add)>;

// Template data that does not describe an object tree: a member of the wrong
// shape, a component of an unknown type, a link to an object that is not there.
class TemplateDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns template data into object templates that the scene instantiates. An
// object is written as
//
//     {"name": "Coin", "active": true, "layer": 5,
//      "localPosition": {"x", "y", "z"}, "localScale": {...}, "localRotation": 0,
//      "components": [{"type": "RectTransform", ...}, ...],
//      "children": [ ...objects... ]}
//
// where every member may be left out (the template's defaults). The components
// are added in the order listed, each by the function registered for its type.
class ObjectTemplateReader {
public:
    // Template files are found under `root` (the asset folder).
    explicit ObjectTemplateReader(std::filesystem::path root = {});

    // Registers the component type `tag`. Throws AssetTypeError when the tag is
    // taken or `add` is empty.
    void Register(std::string tag, AddComponentFromData add);
    // Register, as a function to hand to a feature's list of component types.
    RegisterComponentType Registrar();
    bool Contains(std::string_view tag) const { return types_.find(tag) != types_.end(); }

    // The template described by `data`. Throws TemplateDataError for an object of
    // the wrong shape or a component of an unregistered type. A component's own
    // members are read when the template is instantiated; a wrong one then throws
    // the serialization kit's ReadError or TemplateDataError.
    ObjectTemplate Read(const Serialization::Json& data) const;

    // The template in the file `path` under the root, read once and shared. Throws
    // AssetLoadError naming the file when it is missing, is not valid JSON, or
    // Read refuses it.
    std::shared_ptr<const ObjectTemplate> Load(std::string_view path);

private:
    ObjectTemplate ReadObject(const Serialization::Json& data, const std::string& where) const;

    std::filesystem::path root_;
    std::map<std::string, AddComponentFromData, std::less<>> types_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> loaded_;
};

}  // namespace Platform
