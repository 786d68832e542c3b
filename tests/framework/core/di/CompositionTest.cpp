// A small two-feature composition built the way the framework and the game's
// installers build theirs: DIManager, ResolveType and BindInterfacesByParentAndSelfTo over
// the container, a root with two
// feature child containers whose role classes' interfaces are rebound in the root, and the
// resulting lists of hooks and contracts, which must come out in binding order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/architecture/IPublishable.h"
#include "framework/core/di/DIExtensions.h"
#include "framework/core/di/DIManager.h"
#include "framework/core/loop/IExecutable.h"
#include "framework/core/loop/IUpdatable.h"
#include "framework/core/signals/SignalsManager.h"
#include "platform/di/Container.h"
#include "platform/di/Fixtures.h"
#include "platform/di/Object.h"
#include "platform/di/SignalBus.h"

namespace {

using DITest::Journal;
using DITest::Traced;
using Platform::DI::Container;
using Platform::DI::HasInterfaces;
using Platform::DI::IDisposable;
using Platform::DI::IInitializable;
using Platform::DI::LocalOnly;
using Platform::DI::Method;
using Platform::DI::Object;
using Platform::DI::SignalBus;
using Platform::DI::Types;
using Entries = std::vector<std::string>;
using Modules::Architecture::Managers::IPublishable;
using Modules::DI::BindInterfacesByParentAndSelfTo;
using Modules::DI::DIManager;
using Modules::DI::ResolveType;
using Modules::Loop::IExecutable;
using Modules::Loop::IUpdatable;
using Modules::Signals::SignalsManager;

// ---- feature classes ---------------------------------------------------------------------

struct TapSignal {
    int count = 0;
};

// Records its life and hooks in the journal; the interfaces are the caller's.
class Role : public Traced {
public:
    // The name ends up in the journal lines that the tests compare, so it has to match the class
    // name they expect.
    Role(Journal& trace, std::string roleName) : Traced(trace, std::move(roleName)) {}
    // A class that has the matching interface overrides the hook and calls this version by its
    // qualified name. Without the qualifier the override would call itself.
    void Initialize() { journal.Add("init " + name); }
    void Dispose() { journal.Add("dispose " + name); }
};

// Dependencies lists the constructor's parameters in order and Interfaces lists the bases under
// which the object is to be found; both must be kept in step with the class by hand. The classes
// below follow the same pattern. The SignalsManager is not used here, but it makes the feature
// depend on an object that is bound in the root.
class ClickSystem : public Role, public IUpdatable {
public:
    using Interfaces = Types<IUpdatable>;
    using Dependencies = Types<Journal&, SignalsManager&>;
    ClickSystem(Journal& trace, SignalsManager&) : Role(trace, "ClickSystem") {}
    void Update(float) override {}
};

class PunchSystem : public Role, public IUpdatable {
public:
    using Interfaces = Types<IUpdatable>;
    using Dependencies = Types<Journal&>;
    explicit PunchSystem(Journal& trace) : Role(trace, "PunchSystem") {}
    void Update(float) override {}
};

class IdentitySystem : public Role, public IInitializable, public IDisposable {
public:
    using Interfaces = Types<IInitializable, IDisposable>;
    using Dependencies = Types<Journal&, SignalsManager&>;
    IdentitySystem(Journal& trace, SignalsManager& bus) : Role(trace, "IdentitySystem"), signals(bus) {}
    void Initialize() override {
        Role::Initialize();
        // PlayerLevel subscribes to this signal in its own Initialize. IdentitySystem is bound
        // earlier and the hooks run in binding order, so the declaration comes first.
        signals.DeclareSignal<TapSignal>();
    }
    void Dispose() override { Role::Dispose(); }
    SignalsManager& signals;
};

// Has no Interfaces, so nothing asks for it by interface at start. It still gets made then,
// because PlayerData takes it as a constructor argument.
class PlayerRemote : public Role {
public:
    using Dependencies = Types<Journal&>;
    explicit PlayerRemote(Journal& trace) : Role(trace, "PlayerRemote") {}
};

// The middle of a chain: it needs PlayerRemote, and PlayerConfig and PlayerCurrency need it. The
// order of creation and of freeing checked below follows from this chain.
class PlayerData : public Role, public IDisposable {
public:
    using Interfaces = Types<IDisposable>;
    using Dependencies = Types<Journal&, PlayerRemote&>;
    PlayerData(Journal& trace, PlayerRemote&) : Role(trace, "PlayerData") {}
    void Dispose() override { Role::Dispose(); }
};

class PlayerConfig : public Role, public IExecutable {
public:
    using Interfaces = Types<IExecutable>;
    using Dependencies = Types<Journal&, PlayerData&>;
    PlayerConfig(Journal& trace, PlayerData&) : Role(trace, "PlayerConfig") {}
    void Execute() override {}
};

// One object found under two interfaces, which lets the tests check that both lead to the same
// instance.
class PlayerCurrency : public Role, public IExecutable, public IPublishable {
public:
    using Interfaces = Types<IExecutable, IPublishable>;
    using Dependencies = Types<Journal&, PlayerData&>;
    PlayerCurrency(Journal& trace, PlayerData&) : Role(trace, "PlayerCurrency") {}
    void Execute() override {}
};

class PlayerLevel : public Role, public IInitializable, public IDisposable, public IPublishable {
public:
    using Interfaces = Types<IInitializable, IDisposable, IPublishable>;
    using Dependencies = Types<Journal&, SignalsManager&>;
    PlayerLevel(Journal& trace, SignalsManager& bus) : Role(trace, "PlayerLevel"), signals(bus) {}
    void Initialize() override {
        Role::Initialize();
        signals.Subscribe<TapSignal>(*this, &PlayerLevel::OnTap);
    }
    void Dispose() override {
        Role::Dispose();
        // Passes the same signal type, object and method as the Subscribe call in Initialize, so
        // that the two calls name the same subscription.
        signals.Unsubscribe<TapSignal>(*this, &PlayerLevel::OnTap);
    }
    // Adds the signal's count instead of counting calls, so a single signal with a count of 3
    // takes taps from 0 to 3.
    void OnTap(const TapSignal& signal) { taps += signal.count; }
    SignalsManager& signals;
    int taps = 0;
};

class PlayerMining : public Role, public IUpdatable {
public:
    using Interfaces = Types<IUpdatable>;
    using Dependencies = Types<Journal&>;
    explicit PlayerMining(Journal& trace) : Role(trace, "PlayerMining") {}
    void Update(float) override {}
};

// LocalOnly limits the list to publishers bound in the container that makes this object. In the
// player feature these are PlayerCurrency and PlayerLevel.
class PlayerManager : public Role {
public:
    using Dependencies = Types<Journal&, LocalOnly<std::vector<IPublishable*>>>;
    PlayerManager(Journal& trace, std::vector<IPublishable*> published)
        : Role(trace, "PlayerManager"), facades(std::move(published)) {}
    std::vector<IPublishable*> facades;
};

// Takes the same list as PlayerManager but without the LocalOnly mark, so bindings of the
// ancestors are collected as well. The pair exists to show the difference.
class HudManager : public Role {
public:
    using Dependencies = Types<Journal&, std::vector<IPublishable*>>;
    HudManager(Journal& trace, std::vector<IPublishable*> published)
        : Role(trace, "HudManager"), facades(std::move(published)) {}
    std::vector<IPublishable*> facades;
};

// Bound directly in the root and after both features, so its hooks come last in the expected
// lists.
class GameData : public Role, public IInitializable, public IDisposable {
public:
    using Interfaces = Types<IInitializable, IDisposable>;
    using Dependencies = Types<Journal&>;
    explicit GameData(Journal& trace) : Role(trace, "GameData") {}
    void Initialize() override { Role::Initialize(); }
    void Dispose() override { Role::Dispose(); }
};

// Mixes an argument given by the caller with one from the container: the int is the extra passed
// to Instantiate, and PlayerCurrency is resolved. No container binds this class, so each
// Instantiate call makes a new row.
class RowController {
public:
    using Dependencies = Types<int, PlayerCurrency&>;
    RowController(int row, PlayerCurrency& wallet) : index(row), currency(&wallet) {}
    int index;
    PlayerCurrency* currency;
};

// Gets its DIManager through Construct and not through a constructor, because AddComponent creates
// it without arguments. Until injection has run, diManager is null.
class GameManager {
public:
    void Construct(DIManager& manager) { this->diManager = &manager; }
    using InjectMethod = Method<&GameManager::Construct>;
    DIManager* diManager = nullptr;
};

class GameContainer {
public:
    // Although a template, it fits GameManager alone: the list stores that type, and the returned
    // element must bind to a T reference. The unique_ptr elements keep a component's address
    // stable when the vector grows.
    template <class T>
    T& AddComponent() {
        components.push_back(std::make_unique<T>());
        return *components.back();
    }
    std::vector<std::unique_ptr<GameManager>> components;
};

// ---- the composition ------------------------------------------------------------------------

class Composition : public testing::Test {
protected:
    // The order of the bindings in here is what the tests check, so moving a line changes the
    // expected lists. Nothing is started yet; a test calls Start itself or resolves what it needs.
    Composition() {
        // The framework installer's share.
        root.Bind<Journal>().FromInstance(journal);
        root.InstallSignalBus();
        root.Bind<SignalsManager>().AsSingle().Eager();
        // Gives the children a DIManager of their own instead of the root's, so that a feature's
        // manager resolves and instantiates from the feature's container.
        root.Bind<DIManager>().AsSingle().CopyIntoAllChildren();

        // The game installer's share: one child per feature, created just before its first binding.
        gameplay = &root.CreateChild("gameplay");
        // The false means that the class is no facade: the root learns its interfaces but not the
        // class itself. Passing true would make the class resolvable from the root too.
        BindInterfacesByParentAndSelfTo<ClickSystem>(*gameplay, false).AsSingle();
        BindInterfacesByParentAndSelfTo<PunchSystem>(*gameplay, false).AsSingle();
        BindInterfacesByParentAndSelfTo<IdentitySystem>(*gameplay, false).AsSingle();

        player = &root.CreateChild("player");
        BindInterfacesByParentAndSelfTo<PlayerRemote>(*player, false).AsSingle();
        BindInterfacesByParentAndSelfTo<PlayerData>(*player, false).AsSingle();
        BindInterfacesByParentAndSelfTo<PlayerConfig>(*player, false).AsSingle();
        // PlayerMining comes before PlayerCurrency although they do not depend on each other; the
        // creation and freeing lists expect this position.
        BindInterfacesByParentAndSelfTo<PlayerMining>(*player, false).AsSingle();
        BindInterfacesByParentAndSelfTo<PlayerCurrency>(*player, false).AsSingle();
        BindInterfacesByParentAndSelfTo<PlayerLevel>(*player, false).AsSingle();
        player->Bind<PlayerManager>().AsSingle();
        // The root's binding fetches the object from the player container, so both containers hand
        // out the same PlayerManager. HudManager gets no such line and is reachable from the
        // player container alone.
        root.Bind<PlayerManager>().FromContainer(*player).AsSingle();
        player->Bind<HudManager>().AsSingle();

        root.BindInterfacesAndSelfTo<GameData>().AsSingle().Eager();
        // The component is created by gameContainer's AddComponent and stays owned by its list.
        // Eager has it made during Start, without anyone resolving it.
        root.Bind<GameManager>().FromNewComponentOn(gameContainer).AsSingle().Eager();
    }

    // Casts sideways from an interface to Role, which works at run time because both are bases of
    // the same object. The objects passed in must therefore derive from Role.
    template <class T>
    std::vector<std::string> NamesOf(const std::vector<T*>& objects) {
        std::vector<std::string> names;
        for (T* object : objects) {
            names.push_back(dynamic_cast<Role*>(object)->name);
        }
        return names;
    }

    // Keeps the order of the journal and cuts off the prefix: with "init ", the entry "init
    // GameData" becomes "GameData". Searching backwards from position 0 can match at the very
    // start only, so a prefix in the middle of an entry does not count.
    Entries Only(const std::string& prefix) {
        Entries selected;
        for (const std::string& entry : journal.entries) {
            if (entry.rfind(prefix, 0) == 0) {
                selected.push_back(entry.substr(prefix.size()));
            }
        }
        return selected;
    }

    // Declared before the root so that it outlives it: members are destroyed in reverse order, and
    // objects freed with the root still write their last entries here. The component list is kept
    // alive past the root in the same way.
    Journal journal;
    GameContainer gameContainer;
    Container root{"root"};
    Container* gameplay = nullptr;
    Container* player = nullptr;
};

TEST_F(Composition, RunsTheInitialiseHooksOfEveryFeatureInBindingOrder) {
    root.Start();
    EXPECT_EQ(Only("init "), (Entries{"IdentitySystem", "PlayerLevel", "GameData"}));
}

// The first list joins objects of both children: two from gameplay, then one from player. The root
// sees them through the rebound interfaces.
TEST_F(Composition, ListsTheRootsPerFrameAndRunOnceObjectsInBindingOrder) {
    root.Start();
    DIManager& diManager = root.Resolve<DIManager>();
    EXPECT_EQ(NamesOf(diManager.Resolve<IUpdatable>(ResolveType::Binded)),
              (Entries{"ClickSystem", "PunchSystem", "PlayerMining"}));
    EXPECT_EQ(NamesOf(diManager.Resolve<IExecutable>(ResolveType::Binded)),
              (Entries{"PlayerConfig", "PlayerCurrency"}));
}

// PlayerRemote is made right before PlayerData, which needs it. PlayerManager and HudManager are
// missing from the list, as they have no interfaces and nothing that starts depends on them. The
// resolve below then creates the first of them on demand.
TEST_F(Composition, CreatesEveryRoleClassWithInterfacesAtStartAndTheOthersWhenNeeded) {
    root.Start();
    EXPECT_EQ(Only("make "),
              (Entries{"ClickSystem", "PunchSystem", "IdentitySystem", "PlayerRemote", "PlayerData",
                       "PlayerConfig", "PlayerMining", "PlayerCurrency", "PlayerLevel", "GameData"}));
    root.Resolve<PlayerManager>();
    EXPECT_EQ(Only("make ").back(), "PlayerManager");
}

TEST_F(Composition, HandsOutOneObjectPerRoleClassInTheChildAndTheRoot) {
    root.Start();
    // The cast is needed to compare like with like, since the interface part of an object may have
    // another address than the object. PlayerMining is the last of the three updatables, hence
    // back().
    EXPECT_EQ(static_cast<IUpdatable*>(&player->Resolve<PlayerMining>()),
              root.Resolve<DIManager>().Resolve<IUpdatable>(ResolveType::Binded).back());
    EXPECT_FALSE(root.HasBinding<PlayerMining>());
    EXPECT_EQ(&root.Resolve<PlayerManager>(), &player->Resolve<PlayerManager>());
}

// Works without Start, because resolving creates a bound object when it is first asked for.
TEST_F(Composition, GivesEachContainerItsOwnDIManager) {
    DIManager& rootManager = root.Resolve<DIManager>();
    DIManager& gameplayManager = gameplay->Resolve<DIManager>();
    DIManager& playerManager = player->Resolve<DIManager>();
    EXPECT_EQ(&rootManager.Container(), &root);
    EXPECT_EQ(&gameplayManager.Container(), gameplay);
    EXPECT_EQ(&playerManager.Container(), player);
    EXPECT_NE(&gameplayManager, &playerManager);
}

TEST_F(Composition, GivesALocalOnlyFacadeItsOwnFeaturesPublishersAndAnUnmarkedOneEveryAncestorsToo) {
    root.Start();
    EXPECT_EQ(NamesOf(player->Resolve<PlayerManager>().facades), (Entries{"PlayerCurrency", "PlayerLevel"}));
    // The names come twice because the list holds the child's own two bindings and then the root's
    // two, which lead back to the same objects. These are four entries but two objects.
    EXPECT_EQ(NamesOf(player->Resolve<HudManager>().facades),
              (Entries{"PlayerCurrency", "PlayerLevel", "PlayerCurrency", "PlayerLevel"}));
}

TEST_F(Composition, InjectsTheRootDIManagerIntoTheNewComponent) {
    root.Start();
    ASSERT_EQ(gameContainer.components.size(), 1u);
    EXPECT_EQ(gameContainer.components.front()->diManager, &root.Resolve<DIManager>());
}

// The extras 0 and 1 become the rows' indices, while the wallet is the one the player container
// already holds. Both rows are then listed as injected, and None selects nothing.
TEST_F(Composition, LetsAFeaturesDIManagerInstantiateWithExtrasFromItsOwnContainerAndRememberThem) {
    root.Start();
    DIManager& diManager = player->Resolve<DIManager>();
    RowController& first = diManager.Instantiate<RowController>(0);
    RowController& second = diManager.Instantiate<RowController>(1);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.currency, &player->Resolve<PlayerCurrency>());
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(diManager.Resolve<RowController>(ResolveType::Injected).size(), 2u);
    EXPECT_TRUE(diManager.Resolve<RowController>(ResolveType::None).empty());
}

TEST_F(Composition, DeliversSignalsThroughTheSharedBus) {
    root.Start();
    // Fired through one feature and received in the other: both children get the SignalsManager
    // that is bound once in the root. Start has to run first, since the signal is declared and
    // subscribed in the Initialize hooks.
    gameplay->Resolve<SignalsManager>().Fire(TapSignal{3});
    EXPECT_EQ(player->Resolve<PlayerLevel>().taps, 3);
}

// The two orders differ on purpose. Dispose hooks run forwards in binding order, while all objects
// are still alive. Freeing then runs exactly backwards through the creation order, so PlayerConfig
// goes before the PlayerData it was given, and that before PlayerRemote.
TEST_F(Composition, DisposesInBindingOrderThenFreesInReverseCreationOrder) {
    root.Start();
    journal.entries.clear();
    root.Dispose();
    EXPECT_EQ(Only("dispose "), (Entries{"IdentitySystem", "PlayerData", "PlayerLevel", "GameData"}));
    EXPECT_EQ(Only("free "),
              (Entries{"GameData", "PlayerLevel", "PlayerCurrency", "PlayerMining", "PlayerConfig",
                       "PlayerData", "PlayerRemote", "IdentitySystem", "PunchSystem", "ClickSystem"}));
}

// Objects a DIManager made go before the objects they were made from: a row that
// leaves its builder's list in its destructor finds the builder still there.

class CardsBuilder : public Traced {
public:
    using Dependencies = Types<Journal&, DIManager&>;
    CardsBuilder(Journal& sink, DIManager& manager) : Traced(sink, "builder"), diManager(manager) {}
    // Holds addresses for comparing and counting alone; as void pointers they cannot be used to
    // reach a card.
    std::vector<const void*> cards;
    DIManager& diManager;
};

class Card : public Traced {
public:
    using Dependencies = Types<Journal&, CardsBuilder&>;
    // Enters itself in the builder's list, and its destructor takes it out again. A card therefore
    // needs its builder at both ends of its life, which is why the order of freeing matters.
    Card(Journal& sink, CardsBuilder& cardsBuilder) : Traced(sink, "card"), builder(cardsBuilder) {
        cardsBuilder.cards.push_back(this);
    }
    ~Card() override { std::erase(builder.cards, this); }  // reads freed memory when the builder went first
    CardsBuilder& builder;
};

TEST(DIManagerInstantiate, FreesWhatItMadeBeforeTheObjectsItWasMadeFrom) {
    Journal journal;
    {
        // The inner scope ends the container's life while the journal still exists, so the entries
        // written during freeing can be checked afterwards.
        Container root("root");
        root.Bind<Journal>().FromInstance(journal);
        root.Bind<DIManager>().AsSingle();
        root.Bind<CardsBuilder>().AsSingle();
        root.Start();
        CardsBuilder& builder = root.Resolve<CardsBuilder>();  // made after the DIManager it uses
        builder.diManager.Instantiate<Card>();
        builder.diManager.Instantiate<Card>();
        ASSERT_EQ(builder.cards.size(), 2u);
        // Drops the entries written while the objects were made, so that the final comparison sees
        // the freeing alone.
        journal.entries.clear();
    }
    EXPECT_EQ(journal.entries, (Entries{"free card", "free card", "free builder"}));
}

// An editor-made entry injected through the base of its hierarchy, as the alerts are, whose own
// class implements an interface the base does not.

class Entry : public Platform::DI::DynamicInjection {};

// Unrelated to Entry, so code that knows an object by the base alone cannot tell that it ticks.
class ITicking {
public:
    virtual ~ITicking() = default;
    virtual int Tick() = 0;
};

// InjectedAs ties the entry to its own class, so that an injection that starts from an Entry
// reference still reaches this Construct and this list of interfaces.
class TickingEntry final : public Platform::DI::InjectedAs<TickingEntry, Entry>, public ITicking {
public:
    using Interfaces = Types<ITicking>;
    void Construct(Journal& sink) { journal = &sink; }
    using InjectMethod = Method<&TickingEntry::Construct>;
    int Tick() override { return 7; }
    Journal* journal = nullptr;
};

TEST(DIManagerResolve, FindsAnObjectInjectedThroughItsBaseUnderEveryInterfaceOfItsOwnClass) {
    Journal journal;
    Container root("root");
    root.Bind<Journal>().FromInstance(journal);
    root.Bind<DIManager>().AsSingle();
    root.Start();
    DIManager& diManager = root.Resolve<DIManager>();
    // Made by the test and not by the container; the manager injects it and remembers it, but does
    // not own it.
    TickingEntry entry;
    Entry& base = entry;
    diManager.Inject(base);
    ASSERT_EQ(entry.journal, &journal);  // injected as its own class
    // The three lookups must find the one object under an interface the base lacks, under the base
    // and under its own class. The last one asks with All, which has to include injected objects
    // as well.
    EXPECT_EQ(diManager.Resolve<ITicking>(ResolveType::Injected), std::vector<ITicking*>{&entry});
    EXPECT_EQ(diManager.Resolve<Entry>(ResolveType::Injected), std::vector<Entry*>{&base});
    EXPECT_EQ(diManager.Resolve<TickingEntry>(ResolveType::All), std::vector<TickingEntry*>{&entry});
    EXPECT_EQ(diManager.Resolve<ITicking>(ResolveType::Injected)[0]->Tick(), 7);
}

// The edge cases of BindInterfacesByParentAndSelfTo.

struct Facade {};

TEST(BindInterfacesByParentAndSelfTo, OfAClassWithoutInterfacesAndNoFacadeIsResolvableInItsChildOnly) {
    Container root;
    Container& child = root.CreateChild("child");
    BindInterfacesByParentAndSelfTo<Facade>(child, false).AsSingle();
    EXPECT_TRUE(child.HasBinding<Facade>());
    EXPECT_FALSE(root.HasBinding<Facade>());
}

// With the facade flag set, even a class without interfaces can be resolved from the parent, and
// the parent must not make a second object of its own.
TEST(BindInterfacesByParentAndSelfTo, AsAFacadeMakesTheParentHandOutTheChildsObject) {
    Container root;
    Container& child = root.CreateChild("child");
    BindInterfacesByParentAndSelfTo<Facade>(child, true).AsSingle();
    EXPECT_EQ(&root.Resolve<Facade>(), &child.Resolve<Facade>());
}

TEST(BindInterfacesByParentAndSelfTo, OfAClassWithInterfacesExposesEachInterfaceButNotTheClassInTheParent) {
    Container root;
    root.Bind<Journal>().AsSingle();
    Container& child = root.CreateChild("child");
    BindInterfacesByParentAndSelfTo<PlayerCurrency>(child, false).AsSingle();
    // These may follow the binding of PlayerCurrency, which needs them through its constructor,
    // because nothing is created before the first resolve below.
    child.Bind<PlayerData>().AsSingle();
    child.Bind<PlayerRemote>().AsSingle();
    EXPECT_FALSE(root.HasBinding<PlayerCurrency>());
    EXPECT_EQ(&root.Resolve<IExecutable>(), static_cast<IExecutable*>(&child.Resolve<PlayerCurrency>()));
    EXPECT_EQ(&root.Resolve<IPublishable>(), static_cast<IPublishable*>(&child.Resolve<PlayerCurrency>()));
}

// A root has no parent in which interfaces could be exposed, so the call is refused. The check
// afterwards makes sure that no half-made binding is left behind.
TEST(BindInterfacesByParentAndSelfTo, OnARootContainerFailsBeforeBindingAnything) {
    Container root;
    EXPECT_THROW(BindInterfacesByParentAndSelfTo<Facade>(root, false), Modules::DI::FeatureBindingError);
    EXPECT_FALSE(root.HasBinding<Facade>());
}

}  // namespace
