/*
 * Turns JSON object trees into ObjectTemplate values, either from memory through Read or from
 * files under the root through Load, which caches them. ReadObject calls itself for each child and
 * carries a text such as "$.children[0]" so that errors point at the faulty place. Component types
 * must be registered before reading, because each entry's adding function is looked up and copied
 * then, to be run later on a real object.
 */
#include "platform/assets/ObjectTemplateReader.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/TemplateFields.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace Platform {
namespace {

// Applies the same rule as StaysInsideAssetRoot and likewise expects a normalised path; a change
// to one does not reach the other.
bool StaysInsideRoot(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory()) {
        return false;
    }
    return std::ranges::none_of(relative, [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

ObjectTemplateReader::ObjectTemplateReader(std::filesystem::path root) : root_(std::move(root)) {}

void ObjectTemplateReader::Register(std::string tag, AddComponentFromData add) {
    // An empty function would otherwise fail only when a template adds the component, far from the
    // faulty registration.
    if (!add) {
        throw AssetTypeError("component type \"" + tag + "\" registered without a way to add it");
    }
    // The emplace call may take the tag's text even when it inserts nothing, so the message needs
    // its own copy.
    const std::string shown = tag;
    if (!types_.emplace(std::move(tag), std::move(add)).second) {
        throw AssetTypeError("component type \"" + shown + "\" registered twice");
    }
}

// The function returned holds a pointer to this reader, so it must not be called after the reader
// is destroyed.
RegisterComponentType ObjectTemplateReader::Registrar() {
    return [this](std::string tag, AddComponentFromData add) { Register(std::move(tag), std::move(add)); };
}

ObjectTemplate ObjectTemplateReader::Read(const Serialization::Json& data) const { return ReadObject(data, "$"); }

ObjectTemplate ObjectTemplateReader::ReadObject(const Serialization::Json& data, const std::string& where) const {
    if (!data.is_object()) {
        throw TemplateDataError(where + ": an object must be a JSON object");
    }
    ObjectTemplate result;
    try {
        Serialization::ReadMember(data, "name", result.name);
        Serialization::ReadMember(data, "active", result.active);
        Serialization::ReadMember(data, "layer", result.layer);
        TemplateFields::ReadVec3(data, "localPosition", result.localPosition);
        TemplateFields::ReadVec3(data, "localScale", result.localScale);
        Serialization::ReadMember(data, "localRotation", result.localRotation);
    } catch (const Serialization::ReadError& error) {
        // Drops the first character of the error's path so the rest joins onto this object's
        // place: "$.layer" inside "$.children[2]" reads "$.children[2].layer".
        throw TemplateDataError(where + error.Path().substr(1) + ": " + error.Reason());
    }
    if (result.layer < 0 || result.layer > 31) {
        throw TemplateDataError(where + ".layer: a layer lies between 0 and 31");
    }

    // From here on messages include the object's name, and children inherit it: a root called
    // "Menu" gives its first child the place "$ (\"Menu\").children[0]".
    const std::string named = where + (result.name.empty() ? "" : " (\"" + result.name + "\")");
    if (const auto components = data.find("components"); components != data.end()) {
        if (!components->is_array()) {
            throw TemplateDataError(named + ".components: expected a list");
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            const Serialization::Json& entry = (*components)[i];
            // An entry that is not an object gets end() and so fails the same test as one without
            // a "type".
            const auto type = entry.is_object() ? entry.find("type") : entry.end();
            if (type == entry.end() || !type->is_string()) {
                throw TemplateDataError(named + ".components[" + std::to_string(i) +
                                        "]: a component needs a \"type\" text");
            }
            const auto found = types_.find(type->get_ref<const std::string&>());
            if (found == types_.end()) {
                throw TemplateDataError(named + ".components[" + std::to_string(i) +
                                        "]: unknown component type \"" +
                                        type->get_ref<const std::string&>() + "\"");
            }
            // Copies both the function and the entry, since the parsed document is gone once Load
            // returns. Only "type" has been looked at so far; faults in the other members show
            // when the function runs.
            result.components.push_back(
                [add = found->second, entry](GameObject& object) { add(object, entry); });
        }
    }
    if (const auto children = data.find("children"); children != data.end()) {
        if (!children->is_array()) {
            throw TemplateDataError(named + ".children: expected a list");
        }
        for (std::size_t i = 0; i < children->size(); ++i) {
            // Children keep their order in the file, and an error in any of them abandons the
            // whole template.
            result.children.push_back(ReadObject((*children)[i], named + ".children[" + std::to_string(i) + "]"));
        }
    }
    return result;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplateReader::Load(std::string_view path) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (!StaysInsideRoot(relative)) {
        throw AssetLoadError(std::filesystem::path(path),
                             "a template path must be relative and stay inside the asset root");
    }
    // Different spellings of one path, such as "a/./b.json" and "a/b.json", share this key and so
    // share one template.
    const std::string key = relative.generic_string();
    if (const auto cached = loaded_.find(key); cached != loaded_.end()) {
        return cached->second;
    }
    std::ifstream file(root_ / relative, std::ios::binary);
    if (!file) {
        throw AssetLoadError(relative, "the file cannot be opened");
    }
    Serialization::Json document;
    try {
        document = Serialization::Json::parse(file);
    } catch (const Serialization::Json::exception& error) {
        throw AssetLoadError(relative, std::string("not valid JSON: ") + error.what());
    }
    std::shared_ptr<const ObjectTemplate> made;
    // Bad data is rethrown as AssetLoadError, so callers get the file's name as well as the place
    // within it.
    try {
        made = std::make_shared<const ObjectTemplate>(Read(document));
    } catch (const TemplateDataError& error) {
        throw AssetLoadError(relative, error.what());
    }
    // Only a template read in full gets here, so after a failure the next call opens the file
    // again.
    loaded_.emplace(key, made);
    return made;
}

}  // namespace Platform
