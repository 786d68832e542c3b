/*
 * Reads vectors, colors, indices and object links from a component's JSON entry into fields or
 * callbacks the caller supplies. The value readers finish at once, and a missing member keeps the
 * value the field already had. Links take two steps, because the object named may not exist yet:
 * the path text is read during the call, and the search for its object waits in the scene's
 * WhenBuilt.
 */
#include "platform/assets/TemplateFields.h"

#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::TemplateFields {
namespace {

// The member `name` as an object, or null when it is missing.
const ComponentData* FindObject(const ComponentData& data, std::string_view name) {
    if (!data.is_object()) {
        throw Serialization::ReadError("$", "expected an object");
    }
    const auto member = data.find(name);
    if (member == data.end()) {
        return nullptr;
    }
    if (!member->is_object()) {
        throw Serialization::ReadError("$." + std::string(name), "expected an object");
    }
    return &*member;
}

// Reads the members of one nested object, naming them under `name` in errors.
template <class Read>
void ReadNested(std::string_view name, Read read) {
    try {
        read();
    } catch (const Serialization::ReadError& error) {
        // The inner path starts at the nested object's own "$". Dropping that character and
        // putting the member in front gives the path from the component's entry: "$.r" inside
        // "tint" becomes "$.tint.r".
        throw Serialization::ReadError("$." + std::string(name) + error.Path().substr(1), error.Reason());
    }
}

void ReadUnit(const ComponentData& data, std::string_view name, float& field) {
    Serialization::ReadMember(data, name, field);
    // Both ends are allowed. When the member is missing, the value already in the field goes
    // through this test too.
    if (field < 0.0f || field > 1.0f) {
        throw Serialization::ReadError("$." + std::string(name), "expected a value between 0 and 1");
    }
}

}  // namespace

void ReadVec2(const ComponentData& data, std::string_view name, Vec2& field) {
    if (const ComponentData* member = FindObject(data, name)) {
        ReadNested(name, [&] {
            Serialization::ReadMember(*member, "x", field.x);
            Serialization::ReadMember(*member, "y", field.y);
        });
    }
}

void ReadVec3(const ComponentData& data, std::string_view name, Vec3& field) {
    if (const ComponentData* member = FindObject(data, name)) {
        ReadNested(name, [&] {
            Serialization::ReadMember(*member, "x", field.x);
            Serialization::ReadMember(*member, "y", field.y);
            Serialization::ReadMember(*member, "z", field.z);
        });
    }
}

void ReadColor(const ComponentData& data, std::string_view name, Color& field) {
    if (const ComponentData* member = FindObject(data, name)) {
        ReadNested(name, [&] {
            ReadUnit(*member, "r", field.r);
            ReadUnit(*member, "g", field.g);
            ReadUnit(*member, "b", field.b);
            ReadUnit(*member, "a", field.a);
        });
    }
}

void ReadIndex(const ComponentData& data, std::string_view name, int count, int& field) {
    // Works on a copy, so the field changes only once the index has passed: with a count of 3,
    // indices 0 to 2 are stored and 3 throws.
    int index = field;
    Serialization::ReadMember(data, name, index);
    if (index < 0 || index >= count) {
        throw Serialization::ReadError("$." + std::string(name),
                                       "expected a member index from 0 to " + std::to_string(count - 1) +
                                           ", found " + std::to_string(index));
    }
    field = index;
}

void LinkObject(GameObject& object, const ComponentData& data, std::string_view name,
                std::function<void(GameObject&)> link) {
    std::string path;
    if (!data.is_object() || data.find(name) == data.end()) {
        return;
    }
    // Read now, so that a member of the wrong kind fails in this call and not after the tree is
    // built.
    Serialization::ReadMember(data, name, path);
    // The callback runs after this call has returned, so it owns its path, link and member name.
    // It holds a handle to the object because the object may be gone by then, in which case the
    // link is dropped without an error.
    object.scene().WhenBuilt(
        [from = object.GetHandle(), path = std::move(path), link = std::move(link), member = std::string(name)] {
            GameObject* origin = from.Get();
            if (origin == nullptr) {
                return;
            }
            GameObject* target = FindByPath(*origin, path);
            if (target == nullptr) {
                detail::ThrowMissingLink(*origin, member, path);
            }
            link(*target);
        });
}

namespace detail {

std::vector<std::string> ReadPaths(const ComponentData& data, std::string_view name, bool& present) {
    std::vector<std::string> paths;
    // Tells a missing member from an empty list: LinkComponents does nothing for the first, but
    // calls its link with no components for the second.
    present = data.is_object() && data.find(name) != data.end();
    if (present) {
        Serialization::ReadMember(data, name, paths);
    }
    return paths;
}

// Must not return: callers use the pointer they found null right after this call.
void ThrowMissingLink(const GameObject& from, std::string_view member, const std::string& path) {
    throw TemplateDataError("\"" + std::string(member) + "\" of \"" + from.name() + "\" names \"" + path +
                            "\", which leads to nothing it can use");
}

}  // namespace detail
}  // namespace Platform::TemplateFields
