/*
 * Turns template entries into drawing components. Each tag is registered with a reader that adds
 * the component to the object and then sets just the fields the entry gives, leaving the rest at
 * the component's defaults. Some values are checked here because the component's setter would
 * quietly change them, and a shared wrapper refuses leftover fields once the reader is done.
 */
#include "platform/render/RenderComponentTypes.h"

#include <string>
#include <utility>

#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform {
namespace {

// Registers `tag` with a reader that gets the entry's fields, then refuses the
// fields it did not ask for.
template <class Read>
void Add(ComponentTypes& types, std::string tag, Read read) {
    // The tag and the reader are held by value, so the registered function does not depend on this
    // call's arguments.
    types.Register(tag, [tag, read = std::move(read)](GameObject& object, const Serialization::Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields);
        fields.RejectUnknown();
    });
}

void ReadSortingOrder(ComponentFields& fields, WorldRenderer& renderer) {
    if (auto order = fields.Int("sortingOrder")) {
        renderer.SetSortingOrder(*order);
    }
}

void ReadCamera(ComponentFields& fields) {
    auto& camera = fields.object().AddComponent<Camera>();
    if (auto size = fields.Float("orthographicSize")) {
        if (*size <= 0.0f) {
            fields.Fail("orthographicSize", "must be above 0");
        }
        camera.SetOrthographicSize(*size);
    }
    if (auto colour = fields.Colour("backgroundColor")) {
        camera.SetBackgroundColor(*colour);
    }
}

void ReadSpriteRenderer(ComponentFields& fields) {
    auto& sprite = fields.object().AddComponent<SpriteRenderer>();
    if (auto name = fields.String("sprite")) {
        sprite.SetSprite(std::move(*name));
    }
    if (auto colour = fields.Colour("color")) {
        sprite.SetColor(*colour);
    }
    if (auto size = fields.Vector2("size", sprite.size())) {
        // SetSize would turn a negative side into zero without a word, so it is reported here.
        if (size->x < 0.0f || size->y < 0.0f) {
            fields.Fail("size", "cannot be negative");
        }
        sprite.SetSize(*size);
    }
    if (auto flip = fields.Bool("flipX")) {
        sprite.SetFlipX(*flip);
    }
    ReadSortingOrder(fields, sprite);
}

void ReadParticleEffect(ComponentFields& fields) {
    auto& effect = fields.object().AddComponent<ParticleEffect>();
    // Starts from the component's own burst, so a field missing from the entry keeps its default
    // when the whole burst is set below.
    ParticleBurst burst = effect.burst();
    if (auto count = fields.Int("count")) {
        if (*count < 0) {
            fields.Fail("count", "cannot be negative");
        }
        // SetBurst would cut the count to the limit silently; 10001 is reported here instead.
        if (*count > ParticleEffect::MaxBurstCount) {
            fields.Fail("count", "is " + std::to_string(*count) + "; a burst throws at most " +
                                     std::to_string(ParticleEffect::MaxBurstCount) + " particles");
        }
        burst.count = *count;
    }
    // For fields that have to be above zero; a missing field leaves the target alone.
    auto positive = [&fields](std::string_view name, float& target) {
        if (auto value = fields.Float(name)) {
            if (*value <= 0.0f) {
                fields.Fail(name, "must be above 0");
            }
            target = *value;
        }
    };
    // Takes the number as given. SetBurst still clamps `speedVariation`, so 1.5 ends up as 1.
    auto any = [&fields](std::string_view name, float& target) {
        if (auto value = fields.Float(name)) {
            target = *value;
        }
    };
    positive("lifetime", burst.lifetime);
    any("speed", burst.speed);
    any("speedVariation", burst.speedVariation);
    any("directionDegrees", burst.directionDegrees);
    any("spreadDegrees", burst.spreadDegrees);
    if (auto gravity = fields.Vector2("gravity", burst.gravity)) {
        burst.gravity = *gravity;
    }
    positive("size", burst.size);
    any("endSizeFactor", burst.endSizeFactor);
    if (auto colour = fields.Colour("color")) {
        burst.color = *colour;
    }
    if (auto sprite = fields.String("sprite")) {
        burst.sprite = std::move(*sprite);
    }
    // Set in one go after the last burst field; `burst` is moved from here and must not be read
    // further down.
    effect.SetBurst(std::move(burst));
    if (auto play = fields.Bool("playOnStart")) {
        effect.SetPlayOnStart(*play);
    }
    if (auto destroy = fields.Bool("destroyWhenDone")) {
        effect.SetDestroyWhenDone(*destroy);
    }
    ReadSortingOrder(fields, effect);
}

}  // namespace

// The tags are the names template files use, so renaming one breaks the entries that carry it.
void RegisterRenderComponentTypes(ComponentTypes& types) {
    Add(types, "Camera", ReadCamera);
    Add(types, "SpriteRenderer", ReadSpriteRenderer);
    Add(types, "ParticleEffect", ReadParticleEffect);
}

}  // namespace Platform
