/*
 * Turns a JSON object into pool rows, resolving each template path through the caller's source.
 * Rows gather in a local list that replaces the settings' list at the very end, so an error in any
 * row leaves the earlier rows untouched.
 */
#include "framework/core/pools/ScenePoolSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "framework/core/common/JsonFields.h"

namespace Modules::Pool {

void ReadScenePoolSettings(const nlohmann::ordered_json& data, ScenePoolSettings& settings,
                           const ScenePoolSettings::TemplateSource& templates) {
    namespace Json = Common::Json;
    Json::RequireObject(data, "a ScenePoolSettings");
    const auto tuples = data.find("Tuples");
    // A missing list keeps the rows already in the settings, while an empty list replaces them
    // with none.
    if (tuples == data.end()) {
        return;
    }
    if (!tuples->is_array()) {
        throw Json::ReadError("ScenePoolSettings: \"Tuples\" must be a list of rows");
    }
    decltype(settings.Tuples) rows;
    for (std::size_t index = 0; index < tuples->size(); ++index) {
        const auto& entry = (*tuples)[index];
        // Counts from zero, so an error in the third row names "Tuples[2]".
        const std::string name = "Tuples[" + std::to_string(index) + "]";
        Json::RequireObject(entry, name);
        std::string path;
        Json::ReadMember(entry, "Template", path);
        if (path.empty()) {
            throw Json::ReadError("ScenePoolSettings: " + name + " names no \"Template\" file");
        }
        ScenePoolSettings::ContainerTuple row;
        row.Template = templates(path);
        Json::ReadMember(entry, "Count", row.Count);
        rows.push_back(std::move(row));
    }
    settings.Tuples = std::move(rows);
}

}  // namespace Modules::Pool
