// Start, the initialise and dispose hooks, eager creation, and freeing in reverse creation order.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/di/Container.h"

namespace {

using DITest::Hooked;
using DITest::Journal;
using DITest::JournalContainer;
using DITest::Plain;
using DITest::Traced;
using Platform::DI::Container;
using Platform::DI::ContainerStateError;
using Platform::DI::IDisposable;
using Platform::DI::IInitializable;
using Platform::DI::Types;
using Entries = std::vector<std::string>;

// P2 is bound before P1 so that binding order differs from numeric order. The empty journal before
// Start shows that Eager() itself creates nothing.
TEST(EagerBindings, AreCreatedWhenTheContainerStartsInBindingOrder) {
    JournalContainer fixture;
    fixture.container.Bind<Plain<2>>().AsSingle().Eager();
    fixture.container.Bind<Plain<1>>().AsSingle().Eager();
    EXPECT_TRUE(fixture.journal.entries.empty());
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P2", "make P1"}));
}

// H1 is bound first but is not eager, so P1 is made before it. H1 is made when the initialise
// hooks are gathered, and its hook runs after that.
TEST(EagerBindings, ExistBeforeAnyInitialiseHookRuns) {
    JournalContainer fixture;
    fixture.container.BindInterfacesTo<Hooked<1>>().AsSingle();
    fixture.container.Bind<Plain<1>>().AsSingle().Eager();
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1", "make H1", "init H1"}));
}

TEST(LazyBindings, AreCreatedOnFirstRequestOnly) {
    JournalContainer fixture;
    fixture.container.Bind<Plain<1>>().AsSingle();
    fixture.container.Start();
    EXPECT_TRUE(fixture.journal.entries.empty());
    fixture.container.Resolve<Plain<1>>();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1"}));
}

// Binding order counts across the whole tree: the child's P1 was bound before the root's P2, so it
// is made first. Handling the root's bindings before the child's would give P2, P1.
TEST(EagerBindings, OfAChildAreCreatedAtStartToo) {
    JournalContainer fixture;
    Container& child = fixture.container.CreateChild("child");
    child.Bind<Plain<1>>().AsSingle().Eager();
    fixture.container.Bind<Plain<2>>().AsSingle().Eager();
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1", "make P2"}));
}

// Three ways of binding all lead to IInitializable: the interfaces alone, the interfaces with the
// class itself, and the interface directly. The three objects are made before the first hook runs,
// so a hook can count on the others existing.
TEST(InitialiseHooks, RunOnceEachInBindingOrder) {
    JournalContainer fixture;
    fixture.container.BindInterfacesTo<Hooked<2>>().AsSingle();
    fixture.container.BindInterfacesAndSelfTo<Hooked<1>>().AsSingle();
    fixture.container.Bind<IInitializable>().To<Hooked<3>>().AsSingle();
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries,
              (Entries{"make H2", "make H1", "make H3", "init H2", "init H1", "init H3"}));
}

// The root's list holds H1, taken from the second child, and then H3. The first child adds H2. The
// second child would add H1 again, but that object has already been initialised and is skipped,
// which leaves H1, H3, H2.
TEST(InitialiseHooks, RunTheRootsListFirstThenEachChildsOwnOnceEach) {
    JournalContainer fixture;
    Container& first = fixture.container.CreateChild("first");
    Container& second = fixture.container.CreateChild("second");
    second.BindInterfacesAndSelfTo<Hooked<1>>().AsSingle();
    first.BindInterfacesAndSelfTo<Hooked<2>>().AsSingle();
    fixture.container.BindInterfacesTo<Hooked<1>>().FromContainer(second).AsSingle();
    fixture.container.BindInterfacesTo<Hooked<3>>().AsSingle();
    fixture.container.Start();
    // Drops the "make" lines, as the order of creation is not the subject here. rfind with
    // position 0 can match only at the start of the text, so it works as a prefix test.
    fixture.journal.entries.erase(
        std::remove_if(fixture.journal.entries.begin(), fixture.journal.entries.end(),
                       [](const std::string& entry) { return entry.rfind("init", 0) != 0; }),
        fixture.journal.entries.end());
    EXPECT_EQ(fixture.journal.entries, (Entries{"init H1", "init H3", "init H2"}));
}

// Hooked implements Initialize, but hooks are found through bindings of IInitializable and not by
// looking at the object, so this one is created without being initialised.
TEST(InitialiseHooks, SkipClassesBoundAsThemselvesOnly) {
    JournalContainer fixture;
    fixture.container.Bind<Hooked<1>>().AsSingle().Eager();
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make H1"}));
}

// The two orders run opposite ways: hooks follow binding order and freeing reverses creation
// order. With all hooks done before the first object is freed, a hook can still use other objects.
TEST(DisposeHooks, RunOnceEachInBindingOrderBeforeAnythingIsFreed) {
    JournalContainer fixture;
    fixture.container.BindInterfacesTo<Hooked<1>>().AsSingle();
    fixture.container.BindInterfacesTo<Hooked<2>>().AsSingle();
    fixture.container.Start();
    fixture.journal.entries.clear();
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"dispose H1", "dispose H2", "free H2", "free H1"}));
}

// H1 is bound but nobody asks for it, and disposing must not create it just to dispose it. H2 is
// bound under two types and was made by the Resolve call, so its hook runs.
TEST(DisposeHooks, SkipObjectsThatWereNeverCreated) {
    JournalContainer fixture;
    fixture.container.Bind<IDisposable>().To<Hooked<1>>().AsSingle();
    fixture.container.Bind<Hooked<2>, IDisposable>().To<Hooked<2>>().AsSingle();
    fixture.container.Start();
    fixture.container.Resolve<Hooked<2>>();
    fixture.journal.entries.clear();
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"dispose H2", "free H2"}));
}

// The child's binding creates the object, and the root's IDisposable binding merely leads to it.
// Dispose has to follow that link to an object that was never requested through the root, and run
// its hook once.
TEST(DisposeHooks, RunForAnObjectThatAChildCreatedAndAParentExposes) {
    JournalContainer fixture;
    Container& child = fixture.container.CreateChild("child");
    child.Bind<Hooked<1>>().AsSingle();
    fixture.container.Bind<IDisposable>().To<Hooked<1>>().FromContainer(child).AsSingle();
    fixture.container.Start();
    child.Resolve<Hooked<1>>();
    fixture.journal.entries.clear();
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"dispose H1", "free H1"}));
}

// Asks for Plain<1> without storing it, just to force that object to exist first. The Traced
// member writes "make N" when Needs is built and "free N" when it is destroyed.
struct Needs {
    using Dependencies = Types<Journal&, Plain<1>&>;
    Needs(Journal& journal, Plain<1>&) : traced(journal, "N") {}
    Traced traced;
};

// Needs is bound first, but its constructor needs P1, so P1 is finished before N although it is
// bound later and is not eager. Freeing in reverse gives P2, N, P1, so N is gone before the object
// it was given.
TEST(Freeing, HappensInReverseCreationOrderSoDependentsGoFirst) {
    JournalContainer fixture;
    fixture.container.Bind<Needs>().AsSingle().Eager();
    fixture.container.Bind<Plain<1>>().AsSingle();
    fixture.container.Bind<Plain<2>>().AsSingle().Eager();
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1", "make N", "make P2"}));
    fixture.journal.entries.clear();
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"free P2", "free N", "free P1"}));
}

// Creation goes root, child, root: P1, P2, P3. The reverse order mixes the containers in the same
// way, so freeing one whole container after another would break it.
TEST(Freeing, CoversObjectsOfChildContainersInTheSameReverseOrder) {
    JournalContainer fixture;
    Container& child = fixture.container.CreateChild("child");
    fixture.container.Bind<Plain<1>>().AsSingle().Eager();
    child.Bind<Plain<2>>().AsSingle().Eager();
    fixture.container.Bind<Plain<3>>().AsSingle().Eager();
    fixture.container.Start();
    fixture.journal.entries.clear();
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"free P3", "free P2", "free P1"}));
}

// The existing P1 is declared outside the block and outlives the container, and P2 belongs to the
// unique_ptr. Dispose therefore frees neither: "free P2" appears when the block ends, and P1 is
// still alive at the last check.
TEST(Freeing, LeavesObjectsFromInstanceAndInstantiateToTheirOwners) {
    Journal journal;
    Plain<1> existing(journal);
    {
        Container container;
        container.Bind<Journal>().FromInstance(journal);
        container.Bind<Plain<1>>().FromInstance(existing);
        container.Start();
        std::unique_ptr<Plain<2>> made = container.Instantiate<Plain<2>>();
        container.Dispose();
        EXPECT_EQ(journal.entries, (Entries{"make P1", "make P2"}));
    }
    EXPECT_EQ(journal.entries, (Entries{"make P1", "make P2", "free P2"}));
}

// No explicit Dispose here: leaving the block runs the hooks and frees the objects through the
// container's destructor. The journal is declared outside so that it can still be read.
TEST(Destroying, TheRootContainerDisposesIt) {
    Journal journal;
    {
        Container container;
        container.Bind<Journal>().FromInstance(journal);
        container.BindInterfacesTo<Hooked<1>>().AsSingle();
        container.Start();
    }
    EXPECT_EQ(journal.entries, (Entries{"make H1", "init H1", "dispose H1", "free H1"}));
}

TEST(Dispose, IsIdempotent) {
    JournalContainer fixture;
    fixture.container.BindInterfacesTo<Hooked<1>>().AsSingle();
    fixture.container.Start();
    fixture.container.Dispose();
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make H1", "init H1", "dispose H1", "free H1"}));
}

// The exception text carries N, so a test can tell which object's error reached the caller.
// Dispose writes nothing to the journal, but the Traced base still records the freeing.
template <int N>
class FailingDispose : public Traced, public IDisposable {
public:
    using Interfaces = Types<IDisposable>;
    using Dependencies = Types<Journal&>;
    explicit FailingDispose(Journal& trace) : Traced(trace, "F" + std::to_string(N)) {}
    void Dispose() override { throw std::runtime_error("dispose of F" + std::to_string(N) + " failed"); }
};

// F1 throws first, yet H1's hook still runs, F2's is tried too, and all three objects are freed in
// reverse order. Of the two errors the caller sees F1's; F2's does not replace it.
TEST(DisposeHooks, ThatThrowDoNotStopTheOthersNorTheFreeingAndTheFirstErrorIsRethrown) {
    JournalContainer fixture;
    fixture.container.BindInterfacesTo<FailingDispose<1>>().AsSingle().Eager();
    fixture.container.BindInterfacesTo<Hooked<1>>().AsSingle().Eager();
    fixture.container.BindInterfacesTo<FailingDispose<2>>().AsSingle().Eager();
    fixture.container.Start();
    fixture.journal.entries.clear();
    try {
        fixture.container.Dispose();
        FAIL() << "Dispose should rethrow";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "dispose of F1 failed");
    }
    EXPECT_EQ(fixture.journal.entries, (Entries{"dispose H1", "free F2", "free H1", "free F1"}));
}

// Not Traced, so it leaves no lines in the journal; it has no Dependencies either and is built by
// its default constructor.
class FailingInitialise : public IInitializable {
public:
    using Interfaces = Types<IInitializable>;
    void Initialize() override { throw std::runtime_error("initialise failed"); }
};

// H1 is initialised before the second hook throws. As the container does not count as started,
// Dispose then skips even H1's dispose hook, but H1 is still freed.
TEST(Start, ThatFailsRunsNoDisposeHooksButStillFreesEverything) {
    JournalContainer fixture;
    fixture.container.BindInterfacesTo<Hooked<1>>().AsSingle();
    fixture.container.BindInterfacesTo<FailingInitialise>().AsSingle();
    EXPECT_THROW(fixture.container.Start(), std::runtime_error);
    EXPECT_FALSE(fixture.container.IsStarted());
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make H1", "init H1", "free H1"}));
}

// The tree starts and ends as a whole, so both calls on a child fail.
TEST(Start, IsAllowedOnceAndOnTheRootOnly) {
    Container root;
    Container& child = root.CreateChild("child");
    EXPECT_THROW(child.Start(), ContainerStateError);
    root.Start();
    EXPECT_TRUE(root.IsStarted());
    EXPECT_THROW(root.Start(), ContainerStateError);
    EXPECT_THROW(child.Dispose(), ContainerStateError);
}

// Bind itself throws, before any scope is chosen, and starting the root closes the children as
// well.
TEST(Binding, AfterStartFails) {
    Container root;
    Container& child = root.CreateChild("child");
    root.Start();
    EXPECT_THROW(root.Bind<Plain<1>>(), ContainerStateError);
    EXPECT_THROW(child.Bind<Plain<1>>(), ContainerStateError);
    EXPECT_THROW(root.CreateChild("late"), ContainerStateError);
}

// Instantiate is refused too, although it needs no binding for Plain<2> and so would not fail for
// lack of one.
TEST(Resolving, AfterDisposeFails) {
    JournalContainer fixture;
    fixture.container.Bind<Plain<1>>().AsSingle();
    fixture.container.Start();
    fixture.container.Dispose();
    EXPECT_THROW(fixture.container.Resolve<Plain<1>>(), ContainerStateError);
    EXPECT_THROW(fixture.container.Instantiate<Plain<2>>(), ContainerStateError);
}

// The early Resolve makes H1. Start then finds it for both the eager step and the hooks, so "make
// H1" appears once and the hook still runs.
TEST(Resolving, BeforeStartIsAllowedAndStartDoesNotMakeTheObjectAgain) {
    JournalContainer fixture;
    fixture.container.BindInterfacesAndSelfTo<Hooked<1>>().AsSingle().Eager();
    fixture.container.Resolve<Hooked<1>>();
    fixture.container.Start();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make H1", "init H1"}));
}

}  // namespace
