#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/ComponentDataError.h"
#include "platform/core/EnumInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/math/Vector.h"
#include "platform/serialization/Json.h"

namespace Platform {

// Reads the fields of one component entry of a template, for the functions
// registered in ComponentTypes. Each getter gives nothing when the member is
// missing (the component keeps its default) and throws ComponentDataError
// naming the field when it holds the wrong kind of value. Every getter also
// records its field as known, so that RejectUnknown can refuse a misspelt one.
class ComponentFields {
public:
    // `tag` is the component's type tag, for messages.
    ComponentFields(GameObject& object, const Serialization::Json& data, std::string_view tag);

    GameObject& object() const { return object_; }

    std::optional<bool> Bool(std::string_view name);
    // A finite number.
    std::optional<float> Float(std::string_view name);
    // A whole number within int's range.
    std::optional<int> Int(std::string_view name);
    std::optional<std::string> String(std::string_view name);
    // {"x", "y"}; an axis left out keeps its value in `current`.
    std::optional<Vec2> Vector2(std::string_view name, Vec2 current);
    // {"r", "g", "b", "a"} with channels in 0..1 (a channel left out is 1), or
    // "#rrggbb" / "#rrggbbaa".
    std::optional<Color> Colour(std::string_view name);

    // A member's name among the enumeration's declared names.
    template <DescribedEnum E>
    std::optional<E> Enum(std::string_view name) {
        const Serialization::Json* member = Member(name);
        if (member == nullptr) {
            return std::nullopt;
        }
        if (member->is_string()) {
            const auto& text = member->get_ref<const std::string&>();
            for (const auto& declared : EnumMembers<E>()) {
                if (declared.name == text) {
                    return declared.value;
                }
            }
        }
        std::string names;
        for (const auto& declared : EnumMembers<E>()) {
            names += names.empty() ? "" : ", ";
            names += declared.name;
        }
        Fail(name, "must be one of " + names + " (not " + member->dump() + ")");
    }

    // The member as it stands, or null when missing; the caller checks its kind.
    const Serialization::Json* Member(std::string_view name);

    // Reads member `name` as a path from this object (see FindObject) and, once
    // the whole template is built, calls `apply` with the component and the
    // object the path leads to. A path that matches no object is an error then.
    // A missing or null member links nothing.
    template <class Owner, class Apply>
    void LinkObject(std::string_view name, Owner& owner, Apply apply) {
        std::optional<std::string> path = LinkPath(name);
        if (!path) {
            return;
        }
        Handle<Owner> handle = owner.template GetHandle<Owner>();
        object_.scene().AfterBuild(
            [resolver = Resolver{object_.GetHandle(), tag_, std::string(name), std::move(*path), source_},
             handle, apply = std::move(apply)] {
                Owner* alive = handle.Get();
                if (alive == nullptr) {
                    return;
                }
                if (GameObject* target = resolver.Resolve()) {
                    apply(*alive, *target);
                }
            });
    }

    // LinkObject to a component of type Target on the object the path leads to
    // (`targetType` names it in messages); an object without one is an error.
    template <class Target, class Owner, class Apply>
    void LinkComponent(std::string_view name, Owner& owner, std::string_view targetType, Apply apply) {
        LinkObject(name, owner,
                   [apply = std::move(apply), name = std::string(name), targetType = std::string(targetType),
                    tag = tag_, source = source_](Owner& linking, GameObject& target) {
                       Target* found = target.GetComponent<Target>();
                       if (found == nullptr) {
                           throw ComponentDataError(InComponentFile(
                               source, Describe(tag, linking.gameObject(), name) + " leads to \"" +
                                           target.name() + "\", which has no " + targetType));
                       }
                       apply(linking, *found);
                   });
    }

    // Throws when the entry holds a member that no getter asked for.
    void RejectUnknown() const;

    // Throws ComponentDataError for field `name`.
    [[noreturn]] void Fail(std::string_view name, const std::string& reason) const;

    // A number held by `value` (a member of a nested object), for messages as `what`.
    float NumberIn(const Serialization::Json& value, std::string_view what) const;

private:
    // Resolves one link's path once the tree is built.
    struct Resolver {
        Handle<GameObject> from;
        std::string tag;
        std::string field;
        std::string path;
        std::string source;  // the template file, for messages

        // The object the path leads to; null when the linking object is gone.
        GameObject* Resolve() const;
    };

    // `component "Tag" on "Root/Child": "field"`
    static std::string Describe(std::string_view tag, const GameObject& object, std::string_view field);
    std::optional<std::string> LinkPath(std::string_view name);

    GameObject& object_;
    const Serialization::Json& data_;
    std::string tag_;
    std::string source_;  // the template file the entry came from, or empty
    std::vector<std::string> known_;
};

}  // namespace Platform
