/*
 * Turns JSON files under one root into object templates and keeps the finished ones in a cache.
 * Load checks the path, reads the file and hands its data to Build, which calls itself for
 * children and goes back to Load for an included template. The files under way are remembered
 * across those calls, so an include cycle ends in an error instead of endless recursion. Component
 * types are looked up while building, but the components are added only when the template is
 * instantiated.
 */
#include "platform/assets/TemplateLoader.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/ComponentDataError.h"

namespace Platform {

namespace {

using Serialization::Json;

float Number(const Json& object, const char* name, float fallback, const std::filesystem::path& file) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        throw AssetLoadError(file, std::string("\"") + name + "\" must be a number");
    }
    return found->get<float>();
}

Vec3 Vector(const Json& object, const char* name, Vec3 fallback, const std::filesystem::path& file) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_object()) {
        throw AssetLoadError(file, std::string("\"") + name + "\" must be an object {\"x\", \"y\", \"z\"}");
    }
    // Each coordinate falls back on its own: with a fallback of (2, 2, 1), {"x": 3} gives (3, 2,
    // 1).
    return {Number(*found, "x", fallback.x, file), Number(*found, "y", fallback.y, file),
            Number(*found, "z", fallback.z, file)};
}

// The result refers into the given object, or to the static empty array when the member is
// missing, so callers can loop over it either way. The object must stay alive while the result is
// used.
const Json& ArrayMember(const Json& object, const char* name, const std::filesystem::path& file) {
    static const Json empty = Json::array();
    const auto found = object.find(name);
    if (found == object.end()) {
        return empty;
    }
    if (!found->is_array()) {
        throw AssetLoadError(file, std::string("\"") + name + "\" must be an array");
    }
    return *found;
}

}  // namespace

TemplateLoader::TemplateLoader(std::filesystem::path root, const ComponentTypes& types)
    : root_(std::move(root)), types_(types) {}

std::shared_ptr<const ObjectTemplate> TemplateLoader::Load(std::string_view path) {
    // Normalizing first lets the root check see the path with its inner ".." steps folded, and
    // gives one cache key to different spellings: "ui/../ui/a.json" and "ui/a.json" are the same
    // template.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (!StaysInsideAssetRoot(relative)) {
        throw AssetLoadError(std::filesystem::path(path),
                             "a template path must be relative and stay inside the asset root");
    }
    const std::string key = relative.generic_string();
    if (const auto cached = loaded_.find(key); cached != loaded_.end()) {
        return cached->second;
    }
    // A file still being built is listed here and not yet in the cache. If a.json includes b.json
    // and b.json includes a.json, the second request for a.json stops here.
    if (std::ranges::find(reading_, key) != reading_.end()) {
        throw AssetLoadError(relative, "the template includes itself");
    }

    const Json data = ReadObject(relative);
    // Must come before Build, which can call Load again for an included file.
    reading_.push_back(key);
    try {
        auto made = std::make_shared<const ObjectTemplate>(Build(data, relative));
        reading_.pop_back();
        loaded_.emplace(key, made);
        return made;
    } catch (...) {
        reading_.pop_back();
        throw;
    }
}

std::vector<ObjectTemplate> TemplateLoader::LoadList(std::string_view path, std::string_view member) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (!StaysInsideAssetRoot(relative)) {
        throw AssetLoadError(std::filesystem::path(path),
                             "a template list path must be relative and stay inside the asset root");
    }
    // The list file itself is not cached, so it is read again on each call; the templates it names
    // go through Load and its cache.
    const Json data = ReadObject(relative);
    std::vector<ObjectTemplate> templates;
    const auto list = data.find(member);
    if (list == data.end()) {
        return templates;
    }
    if (!list->is_array()) {
        throw AssetLoadError(relative, "\"" + std::string(member) + "\" must be a list of template paths");
    }
    for (const Json& entry : *list) {
        if (!entry.is_string()) {
            throw AssetLoadError(
                relative, "\"" + std::string(member) + "\" must hold template paths, not " + entry.dump());
        }
        // Copies the shared template, so a path listed twice gives two separate entries from one
        // reading of the file.
        templates.push_back(*Load(entry.get_ref<const std::string&>()));
    }
    return templates;
}

Json TemplateLoader::ReadObject(const std::filesystem::path& relative) const {
    std::ifstream stream(root_ / relative, std::ios::binary);
    if (!stream) {
        throw AssetLoadError(relative, "the file cannot be opened");
    }
    // With exceptions turned off, the parser returns a discarded value for bad JSON, so syntax
    // errors and a top level that is not an object share one error naming the file.
    Json data = Json::parse(stream, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        throw AssetLoadError(relative, "the file does not hold one JSON object");
    }
    return data;
}

ObjectTemplate TemplateLoader::Build(const Json& data, const std::filesystem::path& file) {
    if (!data.is_object()) {
        throw AssetLoadError(file, "an object template must be a JSON object");
    }
    ObjectTemplate result;
    if (const auto include = data.find("template"); include != data.end()) {
        if (!include->is_string()) {
            throw AssetLoadError(file, "\"template\" must be a path");
        }
        // The include is applied first, wherever it stands in the data, so the members read below
        // override it. The copy keeps those changes out of the cached template. Components and
        // children are not replaced: the ones listed here are added after the included ones.
        result = *Load(include->get_ref<const std::string&>());
    }
    if (const auto name = data.find("name"); name != data.end()) {
        if (!name->is_string()) {
            throw AssetLoadError(file, "\"name\" must be text");
        }
        result.name = name->get<std::string>();
    }
    if (const auto active = data.find("active"); active != data.end()) {
        if (!active->is_boolean()) {
            throw AssetLoadError(file, "\"active\" must be true or false");
        }
        result.active = active->get<bool>();
    }
    if (const auto layer = data.find("layer"); layer != data.end()) {
        // A number written with a fraction is refused, even 5.0.
        if (!layer->is_number_integer()) {
            throw AssetLoadError(file, "\"layer\" must be a whole number");
        }
        result.layer = layer->get<int>();
    }
    result.localPosition = Vector(data, "localPosition", result.localPosition, file);
    result.localScale = Vector(data, "localScale", result.localScale, file);
    result.localRotation = Number(data, "localRotation", result.localRotation, file);

    for (const Json& entry : ArrayMember(data, "components", file)) {
        // An entry that is not an object yields its own end, so the next test covers both a wrong
        // entry and a missing tag.
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (type == entry.end() || !type->is_string()) {
            throw AssetLoadError(file, "a component entry must be an object with a \"type\" tag");
        }
        const ComponentTypes::AddComponent* add = types_.Find(type->get_ref<const std::string&>());
        if (add == nullptr) {
            throw AssetLoadError(file, "unknown component type \"" + type->get<std::string>() + "\"");
        }
        // A component entry is applied when the template is instantiated, long after
        // the file was read: its errors name the file, as the reader's own do.
        result.components.push_back([add = *add, entry, file = file.generic_string()](GameObject& object) {
            try {
                add(object, entry);
            } catch (const ComponentDataError& error) {
                // The file named is the one that lists the component, so an error from an included
                // template points to the included file. Other exceptions pass through unchanged.
                throw ComponentDataError(file + ": " + error.what());
            }
        });
    }
    for (const Json& child : ArrayMember(data, "children", file)) {
        // A child keeps the parent's file for messages; if it has its own "template", it goes
        // through Load like any other include.
        result.children.push_back(Build(child, file));
    }
    return result;
}

}  // namespace Platform
