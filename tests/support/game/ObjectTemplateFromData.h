#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "game/core/gameplay/components/ComponentTypes.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/serialization/Json.h"

namespace Support {

// The component types of a test scene by tag, and a builder of object templates
// from scene-file data: {"name", "active", "localScale": {"x", "y", "z"},
// "components": [{"type": tag, ...}], "children": [...]}. Enough of a scene
// loader to build the game's objects from their data files in tests.
class ComponentTypeTable {
public:
    Gameplay::RegisterComponentType Registrar() {
        return [this](std::string tag, Gameplay::AddComponentFromData add) {
            if (!types_.emplace(tag, std::move(add)).second) {
                throw std::logic_error("component type registered twice: " + tag);
            }
        };
    }

    void Add(std::string tag, Gameplay::AddComponentFromData add) {
        Registrar()(std::move(tag), std::move(add));
    }

    Platform::ObjectTemplate Build(const Platform::Serialization::Json& data) const {
        Platform::ObjectTemplate result;
        result.name = data.value("name", std::string{});
        result.active = data.value("active", true);
        if (const auto scale = data.find("localScale"); scale != data.end()) {
            result.localScale = {scale->value("x", 1.0f), scale->value("y", 1.0f), scale->value("z", 1.0f)};
        }
        for (const auto& entry : data.value("components", Platform::Serialization::Json::array())) {
            const std::string tag = entry.at("type").get<std::string>();
            const auto found = types_.find(tag);
            if (found == types_.end()) {
                throw std::invalid_argument("unknown component type: " + tag);
            }
            result.components.push_back(
                [add = found->second, entry](Platform::GameObject& object) { add(object, entry); });
        }
        for (const auto& child : data.value("children", Platform::Serialization::Json::array())) {
            result.children.push_back(Build(child));
        }
        return result;
    }

private:
    std::map<std::string, Gameplay::AddComponentFromData> types_;
};

}  // namespace Support
