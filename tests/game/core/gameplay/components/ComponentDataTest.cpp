/*
 * Builds objects from JSON text through the fixture's component table and checks what the
 * components' getters return afterwards: defaults for members left out, converted values for those
 * given, and exceptions for members of the wrong kind. References to other objects are written as
 * paths that start at the component's own object, so several tests cover when a path resolves,
 * when it stays empty and when its target goes away. Templates named in the data come from the
 * fixture's `templates` map before any asset file is tried. The last test walks `ObjectPath` on a
 * bare scene, without components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/core/gameplay/GameplayTest.h"
#include "game/core/gameplay/components/ActivityComponent.h"
#include "game/core/gameplay/components/AlertComponent.h"
#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/gameplay/components/CurrencyComponent.h"
#include "game/core/gameplay/components/IdentityComponent.h"
#include "game/core/gameplay/components/IdentityConstants.h"
#include "game/core/gameplay/components/ObjectPath.h"
#include "game/core/gameplay/components/PunchComponent.h"
#include "game/core/gameplay/components/SoundComponent.h"
#include "game/core/gameplay/components/VFXComponent.h"
#include "platform/serialization/SerializationError.h"

namespace {

using namespace Gameplay;
using Platform::Vec3;

class ComponentDataTest : public GameplayTesting::GameplayTest {};

TEST_F(ComponentDataTest, ComponentsWithoutDataKeepTheirDefaults) {
    auto& object = Spawn(R"({"name": "Pobbel", "components": [
        {"type": "PunchComponent"}, {"type": "SoundComponent"}, {"type": "VFXComponent"},
        {"type": "IdentityComponent"}, {"type": "AlertComponent"}]})");

    const auto& punch = Get<PunchComponent>(object);
    // A member left out gives a null reference. That differs from an empty path, which names the
    // object itself, as the next test shows.
    EXPECT_EQ(punch.PunchTransform(), nullptr);
    EXPECT_EQ(punch.Scale(), Vec3::One());
    EXPECT_EQ(punch.Duration(), 1.0f);
    EXPECT_EQ(punch.Vibrato(), 10);
    EXPECT_EQ(punch.Elasticity(), 1.0f);
    EXPECT_FALSE(punch.PunchTween().IsActive());
    EXPECT_EQ(Get<SoundComponent>(object).Source(), nullptr);
    EXPECT_EQ(Get<VFXComponent>(object).VFXTemplate(), nullptr);
    EXPECT_EQ(Get<IdentityComponent>(object).ID(), IdentityConstants::POBBEL_ID);
    EXPECT_TRUE(Get<AlertComponent>(object).FlyingCurve().keys().empty());
}

TEST_F(ComponentDataTest, EditorValuesAreReadFromTheComponentsData) {
    auto effect = std::make_shared<Platform::ObjectTemplate>();
    effect->name = "Sparkles";
    // Registered under the path that the data names below, so the fixture's loader returns this
    // very pointer and no asset file is read. The pointer comparison further down relies on it.
    templates["scene/Sparkles.json"] = effect;

    auto& object = Spawn(R"({"name": "Pobbel", "components": [
        {"type": "AudioSource"},
        {"type": "PunchComponent", "PunchTransform": "", "Scale": {"x": 0.2, "y": 0.3, "z": 0},
         "Duration": 0.25, "Vibrato": 4, "Elasticity": 0.5},
        {"type": "SoundComponent", "SoundKey": {"id": 1, "value": 2}, "Source": ""},
        {"type": "VFXComponent", "VFXTemplate": "scene/Sparkles.json"},
        {"type": "IdentityComponent", "ID": "rock"},
        {"type": "AlertComponent", "FlyingCurve": [{"time": 1, "value": 0}, {"time": 0, "value": 2}]}]})");

    const auto& punch = Get<PunchComponent>(object);
    EXPECT_EQ(punch.PunchTransform(), &object.transform());
    // Comparing floats exactly works because the parsed numbers, narrowed to float, equal the
    // literals.
    EXPECT_EQ(punch.Scale(), (Vec3{0.2f, 0.3f, 0.0f}));
    EXPECT_EQ(punch.Duration(), 0.25f);
    EXPECT_EQ(punch.Vibrato(), 4);
    EXPECT_EQ(punch.Elasticity(), 0.5f);
    const auto& sound = Get<SoundComponent>(object);
    EXPECT_EQ(sound.SoundKey(), (Modules::Common::Key{1, 2}));
    // The empty `Source` path leads to this object, and the reference then picks the audio source
    // that the object carries.
    EXPECT_EQ(sound.Source(), object.GetComponent<Platform::AudioSource>());
    EXPECT_EQ(Get<VFXComponent>(object).VFXTemplate(), effect.get());
    EXPECT_EQ(Get<IdentityComponent>(object).ID(), "rock");
    // The curve falls from 2 at time 0 to 0 at time 1, so halfway it reads 1, although the data
    // lists the later key first.
    EXPECT_EQ(Get<AlertComponent>(object).FlyingCurve().Evaluate(0.5f), 1.0f);
}

TEST_F(ComponentDataTest, TheTapsCostsAndGainsAreReadAsTheirLists) {
    auto& object = Spawn(R"({"components": [{"type": "CurrencyComponent",
        "shouldAddCurrency": true, "currenciesToAdd": [{"key": {"id": 0, "value": 0}, "value": 1.5}],
        "shouldAddResource": true,
        "resourcesToAdd": [{"key": {"id": 1, "value": 0}, "amount": {"value": 2, "max": 9}}],
        "shouldRemoveCurrency": true, "currencyToRemove": [{"key": {"id": 0, "value": 1}, "value": 3}],
        "resourcesToRemove": null}]})");
    const auto& currency = Get<CurrencyComponent>(object);
    using Items::Currency::Data::CurrencyData;
    using Items::Currency::Data::ResourceData;
    EXPECT_TRUE(currency.shouldAddCurrency());
    ASSERT_EQ(currency.currenciesToAdd().size(), 1u);
    EXPECT_EQ(currency.currenciesToAdd()[0], CurrencyData({0, 0}, 1.5f));
    EXPECT_TRUE(currency.shouldAddResource());
    ASSERT_EQ(currency.resourcesToAdd().size(), 1u);
    // A resource amount has two parts, the value and its maximum, where a currency has a single
    // number: {"value": 2, "max": 9} becomes {2, 9}.
    EXPECT_EQ(currency.resourcesToAdd()[0], ResourceData({1, 0}, {2.0f, 9.0f}));
    EXPECT_TRUE(currency.shouldRemoveCurrency());
    ASSERT_EQ(currency.currencyToRemove().size(), 1u);
    EXPECT_EQ(currency.currencyToRemove()[0], CurrencyData({0, 1}, 3.0f));
    // An explicit null reads as an empty list and not as an error, the same result as leaving the
    // member out.
    EXPECT_TRUE(currency.resourcesToRemove().empty());
}

TEST_F(ComponentDataTest, ACurrencyComponentWithoutDataCostsAndGrantsNothing) {
    const auto& currency =
        Get<CurrencyComponent>(Spawn(R"({"components": [{"type": "CurrencyComponent"}]})"));
    EXPECT_FALSE(currency.shouldAddCurrency());
    EXPECT_FALSE(currency.shouldAddResource());
    EXPECT_FALSE(currency.shouldRemoveCurrency());
    EXPECT_TRUE(currency.currenciesToAdd().empty());
    EXPECT_TRUE(currency.resourcesToAdd().empty());
    EXPECT_TRUE(currency.currencyToRemove().empty());
    EXPECT_TRUE(currency.resourcesToRemove().empty());
    // `CurrencyAdded` is a trigger of the current frame and not data, so it is read after the
    // component has lived through a frame without a tap.
    Step();
    EXPECT_FALSE(static_cast<bool>(currency.CurrencyAdded()));
}

TEST_F(ComponentDataTest, AMissingCoordinateOfTheScaleKeepsItsDefault) {
    auto& object = Spawn(R"({"components": [{"type": "PunchComponent", "Scale": {"y": 3}}]})");
    // Coordinates are read one by one over the default of (1, 1, 1), so giving only y = 3 yields
    // (1, 3, 1) and not (0, 3, 0).
    EXPECT_EQ(Get<PunchComponent>(object).Scale(), (Vec3{1.0f, 3.0f, 1.0f}));
}

TEST_F(ComponentDataTest, ObjectPathsReachObjectsBuiltLaterInTheTree) {
    // The root's components are listed ahead of the children that their paths name. The references
    // must therefore not be settled for good while the root alone exists.
    auto& object = Spawn(R"({"name": "Pobbel", "components": [
        {"type": "PunchComponent", "PunchTransform": "Body/Face"},
        {"type": "SoundComponent", "Source": "Voice"}],
        "children": [{"name": "Body", "children": [{"name": "Face"}]},
                     {"name": "Voice", "components": [{"type": "AudioSource"}]}]})");

    Platform::GameObject* face = ObjectPath("Body/Face").Find(object);
    // Guards the dereferences below, and shows that the path itself is right before the
    // component's reference is compared with it.
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name(), "Face");
    EXPECT_EQ(Get<PunchComponent>(object).PunchTransform(), &face->transform());
    Platform::GameObject* voice = ObjectPath("Voice").Find(object);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(Get<SoundComponent>(object).Source(), voice->GetComponent<Platform::AudioSource>());
}

TEST_F(ComponentDataTest, APathThatLeadsNowhereLeavesTheReferenceEmpty) {
    auto& object = Spawn(R"({"components": [
        {"type": "PunchComponent", "PunchTransform": "Body/Nose"},
        {"type": "SoundComponent", "Source": "Body"}],
        "children": [{"name": "Body"}]})");
    // "Body" exists but has no child "Nose". A path that fails at its last name gives null and
    // does not settle for the deepest object it reached.
    EXPECT_EQ(Get<PunchComponent>(object).PunchTransform(), nullptr);
    // "Body" exists but carries no audio source.
    EXPECT_EQ(Get<SoundComponent>(object).Source(), nullptr);
}

TEST_F(ComponentDataTest, AReferenceReadsAsEmptyOnceItsObjectIsDestroyed) {
    auto& object = Spawn(R"({"components": [{"type": "PunchComponent", "PunchTransform": "Body"}],
                             "children": [{"name": "Body"}]})");
    // Shows that the path did resolve, so the null at the end can only come from the destruction.
    ASSERT_NE(Get<PunchComponent>(object).PunchTransform(), nullptr);
    scene().Destroy(*ObjectPath("Body").Find(object));
    // The reference is read again after a frame, once the destruction has run its course.
    Step();
    EXPECT_EQ(Get<PunchComponent>(object).PunchTransform(), nullptr);
}

TEST_F(ComponentDataTest, DataReadAfterCreationIsFollowedAtOnce) {
    auto& object = scene().CreateObject("Pobbel");
    scene().CreateObject("Body", &object.transform());
    auto& punch = object.AddComponent<PunchComponent>();
    // Both objects exist already and no template build is involved. There is also no `Step` before
    // the getter is read, so the path has to resolve without waiting for a frame.
    punch.ReadFields(Platform::Serialization::Json::parse(R"({"PunchTransform": "Body"})"));
    ASSERT_NE(punch.PunchTransform(), nullptr);
    EXPECT_EQ(punch.PunchTransform()->gameObject().name(), "Body");
}

TEST_F(ComponentDataTest, AMemberOfTheWrongKindIsAReadError) {
    // Nothing is coerced: 2.5 is not cut to an integer, 1 is not taken as true, and a single
    // object is not taken as a list of one. The fourth case nests the wrong kind inside a list
    // entry, so the check reaches below the component's own members.
    const char* cases[] = {
        R"({"components": [{"type": "PunchComponent", "Vibrato": 2.5}]})",
        R"({"components": [{"type": "CurrencyComponent", "shouldAddCurrency": 1}]})",
        R"({"components": [{"type": "CurrencyComponent", "currenciesToAdd": {"value": 1}}]})",
        R"({"components": [{"type": "CurrencyComponent", "resourcesToRemove": [{"amount": 1}]}]})",
        R"({"components": [{"type": "PunchComponent", "Scale": [1, 2, 3]}]})",
        R"({"components": [{"type": "PunchComponent", "PunchTransform": 7}]})",
        R"({"components": [{"type": "SoundComponent", "SoundKey": "tap"}]})",
        R"({"components": [{"type": "IdentityComponent", "ID": false}]})",
        R"({"components": [{"type": "VFXComponent", "VFXTemplate": {}}]})",
        R"({"components": [{"type": "AlertComponent", "FlyingCurve": {"time": 0}}]})",
    };
    for (const char* data : cases) {
        // EXPECT lets the loop go on after a failure, so the text of the case is streamed to tell
        // which one failed.
        EXPECT_THROW(Spawn(data), Platform::Serialization::ReadError) << data;
    }
}

TEST_F(ComponentDataTest, ATemplateTheLoaderCannotFindFailsTheRead) {
    // The path is not in `templates`, so the fixture's loader falls through to `ReadAsset`, whose
    // exception leaves `Spawn` as it was thrown.
    EXPECT_THROW(Spawn(R"({"components": [{"type": "VFXComponent", "VFXTemplate": "scene/None.json"}]})"),
                 std::invalid_argument);
}

TEST_F(ComponentDataTest, AVFXTemplateNeedsAContextThatLoadsTemplates) {
    auto& object = scene().CreateObject("Pobbel");
    auto& vfx = object.AddComponent<VFXComponent>();
    const auto data = Platform::Serialization::Json::parse(R"({"VFXTemplate": "scene/Sparkles.json"})");
    // A default context carries no `loadTemplate`, so a template path cannot be served and the
    // read throws.
    EXPECT_THROW(vfx.ReadFields(data, ComponentReadContext{}), std::invalid_argument);
    // Without the member no template is asked for, and the same empty context is enough.
    EXPECT_NO_THROW(vfx.ReadFields(Platform::Serialization::Json::object(), ComponentReadContext{}));
}

TEST_F(ComponentDataTest, TheEntityTakesItsKeyAndTheComponentsOfItsObject) {
    auto& object = Spawn(R"({"components": [{"type": "ClickComponent"}, {"type": "IdentityComponent"},
                                            {"type": "Entity", "key": "pobbel"}]})");
    auto& entity = Get<Entity>(object);
    EXPECT_EQ(entity.Key(), "pobbel");
    ClickComponent* click = nullptr;
    // The call fills the pointer that the next check dereferences, hence the ASSERT.
    ASSERT_TRUE(entity.TryGetComponent(click));
    // The link runs both ways: the entity finds the component, and the component points back to
    // the entity of its object.
    EXPECT_EQ(click->Behaviour(), &entity);
}

TEST(ObjectPathTest, TheEmptyPathIsTheObjectItselfNamesWalkDownChildrenAndDotDotGoesUp) {
    Platform::Scene scene;
    auto& root = scene.CreateObject("Root");
    auto& body = scene.CreateObject("Body", &root.transform());
    auto& face = scene.CreateObject("Face", &body.transform());
    EXPECT_EQ(ObjectPath().Find(root), &root);
    EXPECT_EQ(ObjectPath("Body").Find(root), &body);
    EXPECT_EQ(ObjectPath("Body/Face").Find(root), &face);
    // A name matches direct children only. "Face" is a grandchild of the root, so it takes the
    // full path "Body/Face" to reach it.
    EXPECT_EQ(ObjectPath("Face").Find(root), nullptr);
    EXPECT_EQ(ObjectPath("Body/Face/Nose").Find(root), nullptr);
    EXPECT_EQ(ObjectPath("..").Find(face), &body);
    // Step by step from "Face": up to "Body", up to "Root", down to "Body", "." stays there, and
    // down to "Face" again.
    EXPECT_EQ(ObjectPath("../../Body/./Face").Find(face), &face);
    // The root object has no parent, so going up from it gives null.
    EXPECT_EQ(ObjectPath("..").Find(root), nullptr);
}

}  // namespace
