/*
 * Registers the "Collider" tag with a callback that adds a collider to the object and fills it
 * from the template's data. The fields are read as optionals, so the checks can tell a member that
 * was given from one that was left out, and SetBox or SetCircle comes after them.
 */
#include "platform/input/InputComponentTypes.h"

#include <string>

#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/input/Collider.h"

namespace Platform {

void RegisterInputComponentTypes(ComponentTypes& types) {
    const std::string tag = "Collider";
    // The tag is captured by copy because the callback can run after this function has returned.
    types.Register(tag, [tag](GameObject& object, const Serialization::Json& data) {
        ComponentFields fields(object, data, tag);
        auto& collider = object.AddComponent<Collider>();
        const ColliderShape shape = fields.Enum<ColliderShape>("shape").value_or(ColliderShape::Box);
        const Vec2 offset = fields.Vector2("offset", collider.offset()).value_or(collider.offset());
        const auto size = fields.Vector2("size", collider.size());
        const auto radius = fields.Float("radius");
        if (shape == ColliderShape::Box && radius) {
            fields.Fail("radius", "belongs to a circle (\"shape\": \"Circle\")");
        }
        if (shape == ColliderShape::Circle && size) {
            fields.Fail("size", "belongs to a box; a circle has a \"radius\"");
        }
        // Zero is allowed. A box with size {2, -1} fails under "size"; with no size given, the
        // failure can only come from the radius.
        if ((size && (size->x < 0.0f || size->y < 0.0f)) || (radius && *radius < 0.0f)) {
            fields.Fail(size ? "size" : "radius", "cannot be negative");
        }
        if (shape == ColliderShape::Circle) {
            collider.SetCircle(radius.value_or(collider.radius()), offset);
        } else {
            collider.SetBox(size.value_or(collider.size()), offset);
        }
        // Stays last, after each member known here has been read.
        fields.RejectUnknown();
    });
}

}  // namespace Platform
