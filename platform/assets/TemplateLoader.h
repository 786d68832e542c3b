#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/serialization/Json.h"

namespace Platform {

// Loads object templates (scene objects, windows, overlay elements) from JSON
// files under one asset root. A file holds one object:
//   {"name": text, "active": bool, "layer": int,
//    "localPosition": {"x", "y", "z"}, "localScale": {"x", "y", "z"}, "localRotation": degrees,
//    "components": [{"type": tag, ...fields}], "children": [object or {"template": path}]}
// Every member is optional. A child {"template": path} is the template stored in
// that file, with "name" and "active" given beside it overriding the file's.
// A component entry that cannot be applied when the template is instantiated
// throws ComponentDataError with the file's path in front of the message.
// Each file is read once; asking again gives the same template.
class TemplateLoader {
public:
    // `types` must outlive the loader and every template it builds.
    TemplateLoader(std::filesystem::path root, const ComponentTypes& types);

    // The template in `path`, relative to the root. Throws AssetLoadError naming
    // the file when it is missing, is not valid JSON, names an unknown component
    // type, refers to a file outside the root, or includes itself.
    std::shared_ptr<const ObjectTemplate> Load(std::string_view path);

    // The templates named by the file `path`: {"<member>": [template path, ...]},
    // in that order. A missing member gives none. Throws AssetLoadError like Load.
    std::vector<ObjectTemplate> LoadList(std::string_view path, std::string_view member);

    // A template built from `data`, read as if it were in `file` (for messages).
    ObjectTemplate Build(const Serialization::Json& data, const std::filesystem::path& file);

    const std::filesystem::path& Root() const { return root_; }

    // How many files deep templates may include one another.
    static constexpr std::size_t MaxIncludeDepth = 16;

private:
    Serialization::Json ReadObject(const std::filesystem::path& relative) const;

    std::filesystem::path root_;
    const ComponentTypes& types_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> loaded_;
    std::vector<std::string> reading_;
};

}  // namespace Platform
