// Objects taken from a child container, and bindings copied into every child container.

#include <gtest/gtest.h>

#include <vector>

#include "Fixtures.h"
#include "platform/di/Container.h"

namespace {

using DITest::Journal;
using DITest::JournalContainer;
using DITest::Plain;
using Platform::DI::Container;
using Platform::DI::Types;
using Entries = std::vector<std::string>;

// Checks two ways for containers of one tree to work together: FromContainer lets one container
// hand out an object built and owned by another, and CopyIntoAllChildren repeats a binding in the
// containers below. The first gives one shared object, the second a separate object per container.
// Identity is checked by address. Creation and freeing are checked through the journal entries
// that Plain objects leave, so their number and order matter.
struct IStatable {
    virtual ~IStatable() = default;
};
struct StateController : IStatable {
    using Interfaces = Types<IStatable>;
};

// Stands for the framework's DIManager: one per container, over the container that made it.
class Manager {
public:
    using Dependencies = Types<Container&>;
    // Keeps the address of the container that built it, so a test can tell which container a copy
    // was resolved in.
    explicit Manager(Container& owner) : container(&owner) {}
    Container* container;
};

TEST(FromContainer, MakesTheParentHandOutTheChildsVeryObject) {
    Container root;
    Container& child = root.CreateChild("child");
    child.BindInterfacesAndSelfTo<StateController>().AsSingle();
    // The root's binding names the child as its source, so the root builds no StateController
    // itself.
    root.BindInterfacesTo<StateController>().FromContainer(child).AsSingle();
    EXPECT_EQ(&root.Resolve<IStatable>(), &child.Resolve<IStatable>());
    EXPECT_EQ(&root.Resolve<IStatable>(), static_cast<IStatable*>(&child.Resolve<StateController>()));
    // The root exposes only the interface. The class stays out of its bindings although the object
    // behind the interface is a StateController.
    EXPECT_FALSE(root.HasBinding<StateController>());
}

TEST(FromContainer, ExposingTheClassItselfGivesTheSameObjectInBoth) {
    Container root;
    Container& child = root.CreateChild("child");
    child.Bind<StateController>().AsSingle();
    root.Bind<StateController>().FromContainer(child).AsSingle();
    EXPECT_EQ(&root.Resolve<StateController>(), &child.Resolve<StateController>());
}

TEST(FromContainer, EagerInTheParentCreatesTheChildsObjectAtStart) {
    JournalContainer fixture;
    Container& child = fixture.container.CreateChild("child");
    child.Bind<Plain<1>>().AsSingle();
    // Only the root's binding is marked eager. Starting the root must reach through it and make
    // the child build its object.
    fixture.container.Bind<Plain<1>>().FromContainer(child).AsSingle().Eager();
    fixture.container.Start();
    // One entry, not two: the root's binding and the child's binding lead to a single creation.
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1"}));
}

TEST(FromContainer, LeavesOwnershipWithTheChildSoTheObjectIsFreedOnce) {
    JournalContainer fixture;
    Container& child = fixture.container.CreateChild("child");
    child.Bind<Plain<1>>().AsSingle();
    fixture.container.Bind<Plain<1>>().FromContainer(child).AsSingle().Eager();
    fixture.container.Start();
    // Disposing the root also disposes the child that owns the object. The root's own binding must
    // not free it again, which would add a second "free P1".
    fixture.container.Dispose();
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1", "free P1"}));
}

TEST(FromContainer, MayTakeFromAGrandchild) {
    Container root;
    // The container in between has no binding for the class, so the root must take the object
    // straight from the grandchild.
    Container& grandchild = root.CreateChild("child").CreateChild("grandchild");
    grandchild.Bind<StateController>().AsSingle();
    root.Bind<StateController>().FromContainer(grandchild).AsSingle();
    EXPECT_EQ(&root.Resolve<StateController>(), &grandchild.Resolve<StateController>());
}

TEST(CopyIntoAllChildren, GivesEachChildItsOwnInstanceOverThatChild) {
    Container root;
    // The mark is set before any child exists, so the copies are made as the children are created.
    root.Bind<Manager>().AsSingle().CopyIntoAllChildren();
    Container& first = root.CreateChild("first");
    Container& second = root.CreateChild("second");
    Manager& rootManager = root.Resolve<Manager>();
    Manager& firstManager = first.Resolve<Manager>();
    Manager& secondManager = second.Resolve<Manager>();
    EXPECT_EQ(rootManager.container, &root);
    EXPECT_EQ(firstManager.container, &first);
    EXPECT_EQ(secondManager.container, &second);
    EXPECT_NE(&firstManager, &secondManager);
    // Had the children merely found the root's binding by climbing, these addresses would be equal
    // and the container would be the root.
    EXPECT_NE(&firstManager, &rootManager);
}

TEST(CopyIntoAllChildren, ReachesChildrenCreatedBeforeTheBinding) {
    Container root;
    Container& early = root.CreateChild("early");
    root.Bind<Manager>().AsSingle().CopyIntoAllChildren();
    EXPECT_EQ(early.Resolve<Manager>().container, &early);
    // Proves a copy in the child itself, since HasLocalBinding does not count what the root binds.
    EXPECT_TRUE(early.HasLocalBinding<Manager>());
}

TEST(CopyIntoAllChildren, ReachesGrandchildrenOnceEach) {
    Container root;
    // This branch exists before the binding and the later one is made after it, so both ways of
    // spreading a copy are tried two levels deep.
    Container& early = root.CreateChild("early").CreateChild("early grandchild");
    root.Bind<Manager>().AsSingle().CopyIntoAllChildren();
    Container& late = root.CreateChild("late").CreateChild("late grandchild");
    EXPECT_EQ(early.Resolve<Manager>().container, &early);
    EXPECT_EQ(late.Resolve<Manager>().container, &late);
    // A grandchild could be reached from the root and again through its parent. A second copy
    // would make this count 2.
    EXPECT_EQ(early.ResolveAllLocal<Manager>().size(), 1u);
    EXPECT_EQ(late.ResolveAllLocal<Manager>().size(), 1u);
}

struct Uses {
    using Dependencies = Types<StateController&>;
    // Records which StateController was injected, and so which container supplied the dependency.
    explicit Uses(StateController& used) : controller(&used) {}
    StateController* controller;
};

TEST(CopyIntoAllChildren, ResolvesEachCopysDependenciesFromItsOwnContainerFirst) {
    Container root;
    root.Bind<StateController>().AsSingle();
    root.Bind<Uses>().AsSingle().CopyIntoAllChildren();
    Container& child = root.CreateChild("child");
    Container& other = root.CreateChild("other");
    // Bound after the copy of Uses has reached the child, but before that copy is first resolved.
    // Dependencies are looked up at resolve time, so the copy still finds this one.
    child.Bind<StateController>().AsSingle();
    EXPECT_EQ(child.Resolve<Uses>().controller, &child.Resolve<StateController>());
    // The other child has no StateController of its own, so its copy falls back to the root's.
    EXPECT_EQ(other.Resolve<Uses>().controller, &root.Resolve<StateController>());
}

TEST(CopyIntoAllChildren, KeepsTheEagerMarkInEveryCopy) {
    JournalContainer fixture;
    fixture.container.Bind<Plain<1>>().AsSingle().Eager().CopyIntoAllChildren();
    fixture.container.CreateChild("first");
    fixture.container.CreateChild("second");
    fixture.container.Start();
    // Three entries for one Bind call: the root's own object plus one for each of two children,
    // all created by starting the root.
    EXPECT_EQ(fixture.journal.entries, (Entries{"make P1", "make P1", "make P1"}));
}

}  // namespace
