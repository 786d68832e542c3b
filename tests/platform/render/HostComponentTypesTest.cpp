/*
 * Builds components from JSON entries through the registered render and input types, and checks
 * the values, the playing behaviour and the refusals that result. An entry's "type" picks a
 * function from the registry, which adds the component to an object and reads the other fields.
 * The same function also serves object templates, so one test compares a component built from an
 * entry with one cloned from a prototype. Steps of the engine show when particle effects start.
 * The table at the end feeds in faulty entries and looks for the field's name in the error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/assets/ComponentDataError.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Scene.h"
#include "platform/input/Collider.h"
#include "platform/input/InputComponentTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderComponentTypes.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Platform::ComponentDataError;
using Platform::GameObject;
using Platform::Serialization::Json;

// The world's components as template files write them.
class HostComponentTypesTest : public Support::EngineTest {
protected:
    // Both sets have to be registered before an entry is added, since `Add` finds only the types
    // in this registry.
    HostComponentTypesTest() {
        Platform::RegisterRenderComponentTypes(types);
        Platform::RegisterInputComponentTypes(types);
    }

    // Makes a new object in the scene and passes it, with the whole entry, to the function
    // registered under the entry's "type". An unknown type throws a plain logic_error, so a
    // misspelt type in a test is not mistaken for the ComponentDataError of a refused field.
    GameObject& Add(const std::string& entry) {
        auto& object = scene().CreateObject("Object");
        const Json data = Json::parse(entry);
        const auto* add = types.Find(data.at("type").get<std::string>());
        if (add == nullptr) {
            throw std::logic_error("no such type");
        }
        (*add)(object, data);
        return object;
    }

    Platform::ComponentTypes types;
};

TEST_F(HostComponentTypesTest, ReadTheirFieldsAndKeepDefaultsForTheRest) {
    auto& camera = *Add(R"({"type": "Camera", "orthographicSize": 8, "backgroundColor": "#ff0000"})")
                        .GetComponent<Platform::Camera>();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 8.0f);
    // Six hex digits carry no alpha, so it comes out as 1: "#ff0000" gives 1, 0, 0, 1.
    EXPECT_EQ(camera.backgroundColor(), (Platform::Color{1, 0, 0, 1}));

    auto& sprite = *Add(R"({"type": "SpriteRenderer", "sprite": "pobbel", "size": {"x": 2.5}, "flipX": true,
                            "sortingOrder": 3})")
                        .GetComponent<Platform::SpriteRenderer>();
    EXPECT_EQ(sprite.sprite(), "pobbel");
    // A vector may be given in part: only x is in the entry, so y keeps its default of 1.
    EXPECT_EQ(sprite.size(), (Platform::Vec2{2.5f, 1.0f}));
    EXPECT_TRUE(sprite.flipX());
    EXPECT_EQ(sprite.sortingOrder(), 3);

    auto& effect = *Add(R"({"type": "ParticleEffect", "count": 5, "lifetime": 2, "gravity": {"y": 0},
                            "sprite": "particle", "color": {"r": 1, "g": 0.5, "b": 0}})")
                        .GetComponent<Platform::ParticleEffect>();
    EXPECT_EQ(effect.burst().count, 5);
    EXPECT_FLOAT_EQ(effect.burst().lifetime, 2.0f);
    EXPECT_EQ(effect.burst().gravity, (Platform::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(effect.burst().sprite, "particle");
    EXPECT_FLOAT_EQ(effect.burst().color.g, 0.5f);
    // Compared with a default-constructed burst, not a number, so the check still holds when the
    // default speed is changed.
    EXPECT_FLOAT_EQ(effect.burst().speed, Platform::ParticleBurst{}.speed);
    EXPECT_TRUE(effect.playOnStart());

    auto& box = *Add(R"({"type": "Collider", "size": {"x": 2, "y": 3}, "offset": {"y": 1}})")
                     .GetComponent<Platform::Collider>();
    // Without a "shape" the collider is a box; the offset gives only y, so its x stays 0.
    EXPECT_EQ(box.shape(), Platform::ColliderShape::Box);
    EXPECT_EQ(box.size(), (Platform::Vec2{2, 3}));
    EXPECT_EQ(box.offset(), (Platform::Vec2{0, 1}));

    auto& circle =
        *Add(R"({"type": "Collider", "shape": "Circle", "radius": 1.5})").GetComponent<Platform::Collider>();
    EXPECT_EQ(circle.shape(), Platform::ColliderShape::Circle);
    EXPECT_FLOAT_EQ(circle.radius(), 1.5f);
}

TEST_F(HostComponentTypesTest, AParticleEffectFromATemplatePlaysByItselfInItsFirstFrame) {
    auto& effect = *Add(R"({"type": "ParticleEffect", "count": 4})").GetComponent<Platform::ParticleEffect>();
    // Reading the entry does not start the effect even though it plays on start; the burst is
    // thrown during the first step.
    EXPECT_FALSE(effect.IsPlaying());
    Step();
    EXPECT_EQ(effect.particles().size(), 4u);
}

TEST_F(HostComponentTypesTest, AParticleEffectCopiedFromItsPrototypeHasItsEntrysValuesAndPlaysByItself) {
    // The entry sets each value compared below, so one lost in copying shows up unless it happens
    // to equal the default.
    const Json entry = Json::parse(R"({"type": "ParticleEffect", "count": 3, "lifetime": 2, "speed": 5,
        "speedVariation": 0.1, "directionDegrees": 45, "spreadDegrees": 30, "gravity": {"x": 1, "y": 2},
        "size": 0.7, "endSizeFactor": 0.2, "color": "#336699cc", "sprite": "particle", "playOnStart": true,
        "destroyWhenDone": true, "sortingOrder": 4})");
    Platform::ObjectTemplate source;
    source.name = "Sparks";
    // The template's component is a function applied to each object made from it. It holds its own
    // copy of the entry but looks the type up through the fixture, which must therefore outlive
    // the template.
    source.components.push_back(
        [this, entry](GameObject& object) { (*types.Find("ParticleEffect"))(object, entry); });
    // The prototype, inactive in a scene of its own, never plays.
    Platform::Scene prototypes{"prototypes"};
    GameObject& inactiveRoot = prototypes.CreateObject("Prototypes");
    // Switched off before the prototype is made beneath it, so the prototype is never active, not
    // even for a moment.
    inactiveRoot.SetActive(false);
    const GameObject& prototype = prototypes.Instantiate(source, &inactiveRoot.transform());

    // Two routes to the same component: `built` runs the entry's function on a new object, while
    // the copy below is cloned from the prototype. The comparisons hold the second to the first.
    const auto& built = *scene().Instantiate(source).GetComponent<Platform::ParticleEffect>();
    GameObject* copy = scene().Clone(source, prototype);
    // Clone returns a pointer, so null is ruled out here before the copy is dereferenced.
    ASSERT_NE(copy, nullptr);
    const auto& effect = *copy->GetComponent<Platform::ParticleEffect>();
    const Platform::ParticleBurst& mine = effect.burst();
    const Platform::ParticleBurst& theirs = built.burst();
    EXPECT_EQ(mine.count, theirs.count);
    EXPECT_EQ(mine.lifetime, theirs.lifetime);
    EXPECT_EQ(mine.speed, theirs.speed);
    EXPECT_EQ(mine.speedVariation, theirs.speedVariation);
    EXPECT_EQ(mine.directionDegrees, theirs.directionDegrees);
    EXPECT_EQ(mine.spreadDegrees, theirs.spreadDegrees);
    EXPECT_EQ(mine.gravity, theirs.gravity);
    EXPECT_EQ(mine.size, theirs.size);
    EXPECT_EQ(mine.endSizeFactor, theirs.endSizeFactor);
    EXPECT_EQ(mine.color, theirs.color);
    EXPECT_EQ(mine.sprite, theirs.sprite);
    EXPECT_EQ(effect.playOnStart(), built.playOnStart());
    EXPECT_EQ(effect.destroyWhenDone(), built.destroyWhenDone());
    EXPECT_EQ(effect.sortingOrder(), built.sortingOrder());

    Step();
    // The burst's three particles live for 2, so all are still there after one frame. The step
    // must start the copy and leave its prototype alone.
    EXPECT_EQ(effect.particles().size(), 3u);
    EXPECT_FALSE(prototype.GetComponent<Platform::ParticleEffect>()->IsPlaying());
}

// Seven bursts of 10000 ask for 70000 particles. The huge lifetime and the absence of steps keep
// any from dying, so the list can stop at the limit only because further particles are not added.
TEST_F(HostComponentTypesTest, BurstsPlayedFasterThanTheyDieStopAddingAtTheLiveParticleLimit) {
    auto& effect =
        *Add(R"({"type": "ParticleEffect", "count": 10000, "lifetime": 1000000, "playOnStart": false})")
             .GetComponent<Platform::ParticleEffect>();
    for (int burst = 0; burst < 7; ++burst) {
        effect.Play();
    }
    EXPECT_EQ(effect.particles().size(), Platform::ParticleEffect::MaxLiveParticles);

    Platform::ParticleBurst huge = effect.burst();
    huge.count = 444000000;  // set from code, past the reader
    effect.SetBurst(huge);
    // The two ways in treat an excessive count differently: SetBurst cuts 444000000 down to the
    // maximum, while the same number in an entry is refused, as the table below shows.
    EXPECT_EQ(effect.burst().count, Platform::ParticleEffect::MaxBurstCount);
}

// An entry that must be refused, and a piece of text its error message has to contain.
struct BadEntry {
    std::string entry;
    std::string says;
};

void PrintTo(const BadEntry& bad, std::ostream* out) {
    *out << bad.entry;
}

// The fixture is already a gtest Test, so the parameter comes in through the interface class;
// TestWithParam would bring in a second Test base.
class BadHostEntries : public HostComponentTypesTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadHostEntries, AreRefusedNamingTheField) {
    try {
        Add(GetParam().entry);
        // Reached only if the entry was accepted; FAIL then leaves the test. An exception of
        // another type is not caught below and fails the test too.
        FAIL() << "accepted " << GetParam().entry;
    } catch (const ComponentDataError& error) {
        // A search for part of the message, so the wording around the field's name may change
        // without breaking the table.
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    }
}

// The cases cover values out of range, values of the wrong kind, and fields the type does not
// know, such as "colour". Some fields depend on the shape: "radius" is refused when no shape is
// given, since that means a box, and "size" is refused for a circle. The excessive count is
// checked against a longer text that states the number and the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, BadHostEntries,
    ::testing::Values(BadEntry{R"({"type": "Camera", "orthographicSize": 0})", "orthographicSize"},
                      BadEntry{R"({"type": "Camera", "fieldOfView": 60})", "fieldOfView"},
                      BadEntry{R"({"type": "SpriteRenderer", "sprite": 3})", "sprite"},
                      BadEntry{R"({"type": "SpriteRenderer", "size": {"x": -1}})", "size"},
                      BadEntry{R"({"type": "ParticleEffect", "count": -2})", "count"},
                      BadEntry{R"({"type": "ParticleEffect", "count": 444000000})",
                               "\"count\" is 444000000; a burst throws at most 10000 particles"},
                      BadEntry{R"({"type": "ParticleEffect", "lifetime": 0})", "lifetime"},
                      BadEntry{R"({"type": "ParticleEffect", "colour": "#fff"})", "colour"},
                      BadEntry{R"({"type": "Collider", "shape": "Triangle"})", "shape"},
                      BadEntry{R"({"type": "Collider", "radius": 2})", "radius"},
                      BadEntry{R"({"type": "Collider", "shape": "Circle", "size": {"x": 1}})", "size"},
                      BadEntry{R"({"type": "Collider", "size": {"x": -1, "y": 1}})", "size"}));

}  // namespace
