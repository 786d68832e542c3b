// Pools of scene objects: preparing, spawning, giving back, resetting,
// freezing, respawning, the settings file, and the current pool.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/pools/PoolAssetTypes.h"
#include "framework/core/pools/PoolExtensions.h"
#include "framework/core/pools/ScenePool.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/TemplateLoader.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Modules::Pool::IPoolable;
using Modules::Pool::PoolExtensions;
using Modules::Pool::ScenePool;
using Modules::Pool::ScenePoolSettings;
using Platform::GameObject;
using Platform::ObjectTemplate;
using Platform::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

// Being both a component and IPoolable lets a Coin be spawned from a pool and also handed to
// PoolExtensions::Despawn, which takes the interface and has to find the game object behind it.
class Coin : public Platform::Component, public IPoolable {};
// Added to neither template, so asking for a Gem is a request that a pooled object cannot meet.
class Gem : public Platform::Component {};

// A pool that counts its hooks: its overrides run for the settings rows too,
// since the rows are prepared once the pool is complete.
class CountingPool : public ScenePool {
public:
    // Works in two steps: construct the pool, then prepare its rows. A caller that used the
    // constructor alone would get a pool whose settings rows had made no queues yet.
    static std::unique_ptr<CountingPool> Create(const ScenePoolSettings& settings,
                                                Platform::Transform& container) {
        std::unique_ptr<CountingPool> pool(new CountingPool(settings, container));
        // This has to wait until the constructor has returned. A virtual call made from a base
        // constructor does not reach the derived class, so objects prepared there would leave no
        // "created" entries in hooks.
        pool->PrepareRows();
        return pool;
    }
    // One entry per hook call, in call order. Objects made for settings rows and objects made by a
    // growing spawn both appear as "created", so a test that compares the whole list must count
    // both.
    std::vector<std::string> hooks;

protected:
    using ScenePool::ScenePool;
    // Notes the call and then runs the base hook, so counting does not take away what the pool
    // itself does at this point. The other three overrides keep the same pattern.
    void OnCreated(GameObject& item) override {
        hooks.push_back("created");
        ScenePool::OnCreated(item);
    }
    void OnFreezed(GameObject& item) override {
        hooks.push_back("freezed");
        ScenePool::OnFreezed(item);
    }
    void OnUnfreezed(GameObject& item) override {
        hooks.push_back("unfreezed");
        ScenePool::OnUnfreezed(item);
    }
    void OnDespawned(GameObject& item) override {
        hooks.push_back("despawned");
        ScenePool::OnDespawned(item);
    }
};

class ScenePoolTest : public Support::EngineTest {
protected:
    ScenePoolTest() {
        coin->name = "Coin";
        // A position other than zero, so a spawn that loses the template's own placement shows up
        // when the local position is compared.
        coin->localPosition = {1.0f, 2.0f, 0.0f};
        // A template holds functions that are run on the new object, not component instances, so
        // each object made from it gets a Coin of its own.
        coin->components.push_back([](GameObject& object) { object.AddComponent<Coin>(); });
        // No component is added to this template, so spawning it as a Coin or a Gem finds nothing
        // to return.
        plain->name = "Plain";
    }

    // Turns each pair into a settings row, keeping order and repeats, since one key may have
    // several rows. Without rows the pool starts with no queues. All pools of a test share the one
    // container.
    std::unique_ptr<CountingPool> MakePool(std::vector<std::pair<ScenePool::Template, int>> rows = {}) {
        ScenePoolSettings settings;
        for (const auto& [key, count] : rows) {
            settings.Tuples.push_back({key, count});
        }
        return CountingPool::Create(settings, container.transform());
    }

    // Counts objects in the scene instead of asking the pool. Comparing this with CountOf shows
    // objects the pool has forgotten but left behind, and objects it still counts after they are
    // gone.
    std::size_t ChildrenNamed(const std::string& name) const {
        std::size_t count = 0;
        for (const Platform::Transform* child : container.transform().children()) {
            count += child->gameObject().name() == name ? 1 : 0;
        }
        return count;
    }

    // The scene owns this object and the fixture keeps a reference. The base fixture is
    // constructed before this member, so scene() can already be used here.
    GameObject& container = scene().CreateObject("Pool");
    // Held by shared pointer because the pool tells its keys apart by template object and not by
    // content. The same pointer must be used to prepare, spawn and count.
    std::shared_ptr<ObjectTemplate> coin = std::make_shared<ObjectTemplate>();
    std::shared_ptr<ObjectTemplate> plain = std::make_shared<ObjectTemplate>();
};

// Preparing from settings rows.
struct PrepareCase {
    const char* name;
    std::vector<int> counts;  // rows of the coin template, in order
    // The largest count, or 0 when no count is positive. Rows of one key are not added up: {2, 5}
    // makes two objects and then three more, while the second row of {5, 2} makes none.
    std::size_t expected;
};
// GoogleTest finds this by argument type and prints the case's name on failure; without it the
// parameter would be shown as raw bytes.
void PrintTo(const PrepareCase& value, std::ostream* out) {
    *out << value.name;
}

class ScenePoolPrepare : public ScenePoolTest, public testing::WithParamInterface<PrepareCase> {};

TEST_P(ScenePoolPrepare, MakesObjectsUntilTheLargestCountOfItsRows) {
    std::vector<std::pair<ScenePool::Template, int>> rows;
    for (int count : GetParam().counts) {
        rows.emplace_back(coin, count);
    }
    const auto pool = MakePool(rows);
    // Holds for the counts 0 and -3 as well: a row sets up its queue even when it makes no object.
    EXPECT_TRUE(pool->HasQueue(coin));
    EXPECT_EQ(pool->CountOf(coin), GetParam().expected);
    EXPECT_EQ(pool->hooks.size(), GetParam().expected)
        << "the subclass's OnCreated did not run for every row";
    EXPECT_EQ(ChildrenNamed("Coin"), GetParam().expected);
    EXPECT_EQ(pool->InUseCountOf(coin), 0u);
    // Prepared objects wait inactive under the container. For the two cases that expect no object
    // the loop body does not run, and the counts above carry the check.
    for (const Platform::Transform* child : container.transform().children()) {
        EXPECT_FALSE(child->gameObject().activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(ScenePool, ScenePoolPrepare,
                         testing::Values(PrepareCase{"TwoThenFive", {2, 5}, 5},
                                         PrepareCase{"FiveThenTwo", {5, 2}, 5}, PrepareCase{"Zero", {0}, 0},
                                         PrepareCase{"Negative", {-3}, 0}),
                         [](const testing::TestParamInfo<PrepareCase>& example) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique, so a new case must be named
                             // accordingly.
                             return example.param.name;
                         });

TEST_F(ScenePoolTest, APreparedEmptyQueueMakesOneObjectOnTheFirstSpawn) {
    // The row leaves a queue that exists but is empty, so the first spawn has to grow it from 0 to
    // 1 instead of finding a free object.
    const auto pool = MakePool({{coin, 0}});
    ASSERT_NE(pool->Spawn<Coin>(coin), nullptr);
    EXPECT_EQ(pool->CountOf(coin), 1u);
}

// Spawning.

TEST_F(ScenePoolTest, SpawnOfAKeyNeverPreparedMakesOneObjectAndHandsItOutActive) {
    const auto pool = MakePool();
    Coin* spawned = pool->Spawn<Coin>(coin);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->gameObject().activeSelf());
    EXPECT_EQ(spawned->transform().parent(), &container.transform());
    // A spawn that is given no place keeps the template's local position under the container.
    EXPECT_EQ(spawned->transform().localPosition(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(pool->CountOf(coin), 1u);
    EXPECT_EQ(pool->InUseCountOf(coin), 1u);
}

TEST_F(ScenePoolTest, SpawnWithNoFreeObjectGrowsTheQueueByOne) {
    const auto pool = MakePool({{coin, 1}});
    Coin* first = pool->Spawn<Coin>(coin);
    // The first coin has not been given back, so the single prepared object is taken and the queue
    // grows from 1 to 2.
    Coin* second = pool->Spawn<Coin>(coin);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool->CountOf(coin), 2u);
    EXPECT_EQ(pool->InUseCountOf(coin), 2u);
}

TEST_F(ScenePoolTest, SpawnAfterDespawnHandsOutTheSameObjectAgainActivated) {
    const auto pool = MakePool({{coin, 1}});
    Coin* first = pool->Spawn<Coin>(coin);
    pool->Despawn(first->gameObject());
    // Reading through first is still valid here: giving back switches the object off but does not
    // destroy it.
    EXPECT_FALSE(first->gameObject().activeSelf());
    Coin* again = pool->Spawn<Coin>(coin);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(pool->CountOf(coin), 1u);
}

TEST_F(ScenePoolTest, SpawnOfAComponentTheObjectLacksLeavesItFreeAndPlacesNothing) {
    const auto pool = MakePool({{plain, 1}});
    // The row made exactly one object, so the first child is the one the pool will try to hand
    // out.
    GameObject& object = container.transform().GetChild(0).gameObject();
    const Vec3 before = object.transform().position();

    // The component must be looked up before the object is marked, moved or activated. The place
    // differs from where the object stands, so a move made too early would change the position
    // compared below.
    EXPECT_EQ(pool->Spawn<Coin>(plain, Vec3{9.0f, 9.0f, 0.0f}, 45.0f), nullptr);
    EXPECT_EQ(pool->InUseCountOf(plain), 0u);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(object.transform().position(), before);
    // The free object is found again rather than a new one made each time.
    EXPECT_EQ(pool->Spawn<Gem>(plain), nullptr);
    // Two failed spawns still leave one object. If a failure had marked it as in use, the second
    // call would have made another.
    EXPECT_EQ(pool->CountOf(plain), 1u);
}

TEST_F(ScenePoolTest, SpawnAtAPlaceSetsTheWorldPositionAndRotationUnderATurnedContainer) {
    container.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The turn separates world values from local ones. If 90 were written as the local rotation,
    // the world rotation would read 120, and the container's offset of 10 would shift a local
    // position in the same way.
    container.transform().SetLocalRotation(30.0f);
    const auto pool = MakePool();
    Coin* spawned = pool->Spawn<Coin>(coin, Vec3{3.0f, 4.0f, 0.0f}, 90.0f);
    ASSERT_NE(spawned, nullptr);
    const Vec3 position = spawned->transform().position();
    // Going from world to local values and back rounds in float, so the results are compared
    // within a tolerance.
    EXPECT_NEAR(position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(position.y, 4.0f, 1e-4f);
    EXPECT_NEAR(spawned->transform().rotation(), 90.0f, 1e-4f);
}

TEST_F(ScenePoolTest, AnObjectDestroyedBehindThePoolsBackIsNeverHandedOutAgain) {
    const auto pool = MakePool({{coin, 1}});
    GameObject& made = container.transform().GetChild(0).gameObject();
    scene().Destroy(made);
    // The destruction takes effect in the frame, so the reference made must not be used after this
    // line.
    Step();
    Coin* spawned = pool->Spawn<Coin>(coin);
    ASSERT_NE(spawned, nullptr);
    // The dead entry is dropped and one new object is made, so the count stays 1. Pointers are not
    // compared, since a new object may get the old address.
    EXPECT_EQ(pool->CountOf(coin), 1u);
}

// Giving back.

TEST_F(ScenePoolTest, DespawnOfAnObjectNoQueueHoldsChangesNothing) {
    const auto pool = MakePool({{coin, 1}});
    pool->Spawn<Coin>(coin);
    GameObject& stranger = scene().CreateObject("Stranger");
    pool->Despawn(stranger);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(pool->InUseCountOf(coin), 1u);
    // The single entry comes from the settings row. The spawn reused that object, and the stranger
    // caused no "despawned" entry.
    EXPECT_THAT(pool->hooks, ElementsAre("created"));
}

TEST_F(ScenePoolTest, DespawnAllGivesBackEveryObjectOfOneKeyOnly) {
    const auto pool = MakePool();
    pool->Spawn<Coin>(coin);
    pool->Spawn<Coin>(coin);
    // Same content, different template object. It gets its own queue, which DespawnAll on the
    // original must not touch.
    const auto equalCopy = std::make_shared<ObjectTemplate>(*coin);
    pool->Spawn<Coin>(equalCopy);
    pool->DespawnAll(coin);
    EXPECT_EQ(pool->InUseCountOf(coin), 0u);
    // Keys are template objects: an equal copy is a key of its own.
    EXPECT_EQ(pool->InUseCountOf(equalCopy), 1u);
}

// Resetting.

TEST_F(ScenePoolTest, ResetAllWithoutDestroyFreesAndDeactivatesEveryObjectOfTheKey) {
    const auto pool = MakePool({{coin, 2}});
    Coin* first = pool->Spawn<Coin>(coin);
    pool->Spawn<Coin>(coin);
    pool->ResetAll(coin);
    EXPECT_EQ(pool->CountOf(coin), 2u);
    EXPECT_EQ(pool->InUseCountOf(coin), 0u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // With both objects free again, the spawn returns the one handed out first, so the reset keeps
    // the queue's order.
    EXPECT_EQ(pool->Spawn<Coin>(coin), first);
}

TEST_F(ScenePoolTest, ResetAllWithDestroyForgetsTheKeyAndItsFrozenObjects) {
    const auto pool = MakePool({{coin, 2}});
    Coin* first = pool->Spawn<Coin>(coin);
    // The handle is taken while the object lives, because after the destruction it is the only
    // thing left that may be asked.
    const auto firstHandle = first->gameObject().GetHandle();
    pool->Freeze(first->gameObject());

    pool->ResetAll(coin, true);
    EXPECT_FALSE(pool->HasQueue(coin));
    // The object is still readable here, since the destruction waits for the Step below. The pool,
    // however, must drop its frozen entry at once.
    EXPECT_FALSE(pool->IsFrozen(first->gameObject()));
    Step();
    EXPECT_FALSE(firstHandle.IsAlive());
    EXPECT_EQ(ChildrenNamed("Coin"), 0u);

    Coin* fresh = pool->Spawn<Coin>(coin);
    ASSERT_NE(fresh, nullptr);
    // The key starts over: one object made by this spawn, not the two of the original row.
    EXPECT_EQ(pool->CountOf(coin), 1u);
    EXPECT_EQ(ChildrenNamed("Coin"), 1u);
}

TEST_F(ScenePoolTest, ResetAllOfAnUnknownKeyDoesNothing) {
    const auto pool = MakePool({{coin, 1}});
    pool->ResetAll(plain, true);
    pool->ResetAll(plain);
    EXPECT_EQ(pool->CountOf(coin), 1u);
    // Resetting must look the key up without adding it; a lookup that inserts would leave an empty
    // queue behind.
    EXPECT_FALSE(pool->HasQueue(plain));
}

// Freezing.

TEST_F(ScenePoolTest, FreezeTwiceRunsItsHookOnceAndKeepsTheObjectInUse) {
    const auto pool = MakePool();
    Coin* spawned = pool->Spawn<Coin>(coin);
    pool->Freeze(spawned->gameObject());
    pool->Freeze(spawned->gameObject());
    EXPECT_THAT(pool->hooks, ElementsAre("created", "freezed"));
    EXPECT_FALSE(spawned->gameObject().activeSelf());
    // A frozen object is inactive but still taken. If it counted as free, a spawn could hand it to
    // a second owner.
    EXPECT_EQ(pool->InUseCountOf(coin), 1u);

    EXPECT_EQ(pool->Unfreeze<Coin>(spawned->gameObject()), spawned);
    EXPECT_TRUE(spawned->gameObject().activeSelf());
    // The first call ended the frozen state, so the second finds nothing to undo, returns null and
    // runs no hook.
    EXPECT_EQ(pool->Unfreeze<Coin>(spawned->gameObject()), nullptr);
    EXPECT_THAT(pool->hooks, ElementsAre("created", "freezed", "unfreezed"));
}

TEST_F(ScenePoolTest, RespawnMovesTheObjectWhetherOrNotItWasFrozen) {
    const auto pool = MakePool();
    Coin* spawned = pool->Spawn<Coin>(coin);
    GameObject& object = spawned->gameObject();

    // Null here means the object was not frozen, not that the call failed: the move has been made
    // all the same, as the next check shows.
    EXPECT_EQ(pool->Respawn<Coin>(object, Vec3{5.0f, 6.0f, 0.0f}, 0.0f), nullptr);
    EXPECT_EQ(object.transform().position(), (Vec3{5.0f, 6.0f, 0.0f}));
    EXPECT_THAT(pool->hooks, ElementsAre("created"));

    pool->Freeze(object);
    EXPECT_EQ(pool->Respawn<Coin>(object, Vec3{7.0f, 8.0f, 0.0f}, 0.0f), spawned);
    EXPECT_EQ(object.transform().position(), (Vec3{7.0f, 8.0f, 0.0f}));
    EXPECT_TRUE(object.activeSelf());
}

// The settings file.

TEST_F(ScenePoolTest, SettingsReadFromTheirFileMakeTheirRows) {
    Testing::TempDirectory directory;
    directory.Write("templates/Coin.json", R"({"name": "Coin"})");
    directory.Write(
        "settings/Pool.json",
        R"({"Tuples": [{"Template": "templates/Coin.json", "Count": 3}, {"Template": "templates/Coin.json"}]})");
    Platform::ComponentTypes componentTypes;
    Platform::TemplateLoader templates(directory.Path(), componentTypes);
    Platform::AssetTypes types;
    // The callback refers to templates, so that loader has to outlive each load that goes through
    // types.
    Modules::Pool::RegisterPoolAssetTypes(types, [&](std::string_view path) { return templates.Load(path); });
    Platform::AssetLoader loader(directory.Path(), types);

    const auto settings = loader.Load<ScenePoolSettings>("settings/Pool.json");
    ASSERT_EQ(settings->Tuples.size(), 2u);
    // The second row leaves its count out and reads as 0. It has the same template as the first
    // row, so it adds nothing to the three objects.
    EXPECT_EQ(settings->Tuples[1].Count, 0);
    const auto pool = ScenePool::Create(*settings, container.transform());
    // Loading the path again must return the same template object that the settings hold, because
    // an equal copy would be another key and count 0.
    EXPECT_EQ(pool->CountOf(templates.Load("templates/Coin.json")), 3u);
    EXPECT_EQ(ChildrenNamed("Coin"), 3u);
}

TEST_F(ScenePoolTest, ABrokenSettingsRowIsRefusedNamingIt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Tuples": [{"Count": 2}]})", "Tuples[0]"},
        {R"({"Tuples": [{"Template": "Coin.json", "Count": "two"}]})", "Count"},
        {R"({"Tuples": 3})", "Tuples"},
    };
    for (const auto& [text, fragment] : cases) {
        ScenePoolSettings settings;
        const auto load = [](std::string_view) { return std::make_shared<const ObjectTemplate>(); };
        try {
            Modules::Pool::ReadScenePoolSettings(nlohmann::ordered_json::parse(text), settings, load);
            // Records a failure without leaving the loop, so the remaining texts are still tried.
            ADD_FAILURE() << "read " << text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(fragment)) << text;
        }
    }
}

// The current pool.

TEST_F(ScenePoolTest, PoolableComponentsGoBackToThePoolConstructedLast) {
    const auto older = MakePool();
    const auto newer = MakePool();
    Coin* fromNewer = newer->Spawn<Coin>(coin);
    // No pool is named in the call. It goes to the current one, which is the pool constructed
    // last.
    EXPECT_TRUE(PoolExtensions::Despawn(*fromNewer));
    EXPECT_EQ(newer->InUseCountOf(coin), 0u);
    EXPECT_THAT(newer->hooks, ElementsAre("created", "despawned"));
    EXPECT_THAT(older->hooks, ElementsAre());
}

TEST_F(ScenePoolTest, AnOlderPoolGoingLeavesTheNewerCurrentAndTheCurrentGoingLeavesNone) {
    auto older = MakePool();
    auto newer = MakePool();
    // A pool that goes away may clear the current pool only if it is that pool itself; otherwise
    // this line would cut off the newer one.
    older.reset();
    EXPECT_EQ(PoolExtensions::CurrentPool(), newer.get());
    newer.reset();
    EXPECT_EQ(PoolExtensions::CurrentPool(), nullptr);
}

TEST_F(ScenePoolTest, DespawnWithNoCurrentPoolDoesNothingAndSaysSo) {
    auto pool = MakePool();
    Coin* spawned = pool->Spawn<Coin>(coin);
    // Taking the current pool away after the spawn leaves a coin that is in use and active, so a
    // give-back by some other route would show.
    PoolExtensions::SetPool(nullptr);
    Testing::LogCapture log;
    EXPECT_FALSE(PoolExtensions::Despawn(*spawned));
    EXPECT_TRUE(spawned->gameObject().activeSelf());
    EXPECT_TRUE(log.AnyContains("no pool current"));
}

TEST_F(ScenePoolTest, APoolableThatIsNotAComponentIsIgnored) {
    struct Loose : IPoolable {
    } loose;
    const auto pool = MakePool();
    // A pool is current here, so the refusal comes from the argument: it has no game object that
    // could be given back.
    EXPECT_FALSE(PoolExtensions::Despawn(loose));
    EXPECT_THAT(pool->hooks, ElementsAre());
}

}  // namespace
