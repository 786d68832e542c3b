/*
 * Gives the asset loader a reader that turns an ElementsSettings file into a list of loaded
 * templates. The order of the paths in the file becomes the order of the templates.
 */
#include "framework/ui/elements/ElementsAssetTypes.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/common/JsonFields.h"
#include "framework/ui/elements/ElementsSettings.h"

namespace Modules::UI::Elements {

void RegisterElementsAssetTypes(Platform::AssetTypes& types, Platform::TemplateLoader& templates) {
    types.Register<ElementsSettings>(
        std::string(ElementsSettings::TYPE_TAG),
        [&templates](const nlohmann::ordered_json& data, ElementsSettings& settings, Platform::AssetLoader&) {
            Common::Json::RequireObject(data, "an ElementsSettings");
            // Starts from the present value, so a file without the member leaves the flag as it
            // was.
            bool convertToDictionary = settings.ConvertToDictionary();
            Common::Json::ReadMember(data, "ConvertToDictionary", convertToDictionary);
            std::vector<std::string> paths;
            Common::Json::ReadMember(data, "Elements", paths);
            std::vector<Platform::ObjectTemplate> elements;
            elements.reserve(paths.size());
            for (const std::string& path : paths) {
                elements.push_back(*templates.Load(path));
            }
            // Assigned only after every template has loaded; an exception thrown above leaves
            // `settings` unchanged.
            settings = ElementsSettings(std::move(elements), convertToDictionary);
        });
}

}  // namespace Modules::UI::Elements
