#include "game/core/gameplay/components/ComponentFields.h"

#include <string>
#include <tuple>

#include "platform/serialization/Field.h"
#include "platform/serialization/JsonDocument.h"

namespace Gameplay::ComponentFields {
namespace {

struct Vector3Record {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"x", &Vector3Record::x}, Field{"y", &Vector3Record::y},
                          Field{"z", &Vector3Record::z}};
    }
};

}  // namespace

void ReadVector3(const ComponentData& data, std::string_view name, Platform::Vec3& field) {
    Vector3Record record{field.x, field.y, field.z};
    Platform::Serialization::ReadMember(data, name, record);
    field = {record.x, record.y, record.z};
}

void ReadObjectPath(const ComponentData& data, std::string_view name, std::optional<ObjectPath>& field) {
    std::optional<std::string> path;
    Platform::Serialization::ReadMember(data, name, path);
    if (path.has_value()) {
        field = ObjectPath(std::move(*path));
    }
}

}  // namespace Gameplay::ComponentFields
