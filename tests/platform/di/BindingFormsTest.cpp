// Binding a class as itself, as its interfaces, or as both; scopes; lookups through the tree.

#include <gtest/gtest.h>

#include <vector>

#include "platform/di/Container.h"

namespace {

using Platform::DI::Container;
using Platform::DI::HasInterfaces;
using Platform::DI::Installer;
using Platform::DI::Types;

// Binds small classes in the different ways the container offers and checks which types then find
// an object, and whether two lookups give the same one. The fixture types hold no data, so the
// tests tell objects apart by address and by dynamic type. Bindings are made first and objects
// asked for afterwards, on containers local to the test, so no state passes from one test to the
// next. The later tests build small trees of containers with CreateChild, to show that lookups
// climb from a child to its ancestors and never down.
struct IUpdatable {
    virtual ~IUpdatable() = default;
};
struct IExecutable {
    virtual ~IExecutable() = default;
};
struct IPublishable {
    virtual ~IPublishable() = default;
};

// The alias repeats the base list because a template cannot enumerate the bases of a class. Keep
// the two in step when adding an interface here.
struct Service : IUpdatable, IExecutable {
    using Interfaces = Types<IUpdatable, IExecutable>;
};
// Shares IUpdatable with Service, so a dynamic_cast on a resolved IUpdatable tells which of two
// competing bindings answered.
struct Other : IUpdatable {
    using Interfaces = Types<IUpdatable>;
};
// Has no Interfaces alias, which is what makes HasInterfaces false for it.
struct Lonely {};

TEST(BindingAsItself, ResolvesByItsClassOnly) {
    Container container;
    container.Bind<Service>().AsSingle();
    EXPECT_TRUE(container.HasBinding<Service>());
    EXPECT_FALSE(container.HasBinding<IUpdatable>());
    EXPECT_NE(container.TryResolve<Service>(), nullptr);
    // A contract that was not bound gives a null pointer from TryResolve, even though the bound
    // Service derives from it.
    EXPECT_EQ(container.TryResolve<IUpdatable>(), nullptr);
}

TEST(BindingByInterfaces, ResolvesByEachInterfaceButNotByItsClass) {
    Container container;
    container.BindInterfacesTo<Service>().AsSingle();
    EXPECT_FALSE(container.HasBinding<Service>());
    IUpdatable& updatable = container.Resolve<IUpdatable>();
    IExecutable& executable = container.Resolve<IExecutable>();
    // The two references point at different base parts of an object, so their addresses cannot be
    // compared directly. Casting both down to Service gives one common address.
    EXPECT_EQ(dynamic_cast<Service*>(&updatable), dynamic_cast<Service*>(&executable));
}

TEST(BindingByInterfacesAndSelf, HandsOutOneObjectUnderEveryInterfaceAndItsClass) {
    Container container;
    container.BindInterfacesAndSelfTo<Service>().AsSingle();
    Service& service = container.Resolve<Service>();
    // The cast turns the Service address into that of its IUpdatable part, the same part that
    // Resolve returns.
    EXPECT_EQ(&container.Resolve<IUpdatable>(), static_cast<IUpdatable*>(&service));
    EXPECT_EQ(&container.Resolve<IExecutable>(), static_cast<IExecutable*>(&service));
}

TEST(BindingByInterfacesAndSelf, OfAClassWithoutInterfacesBindsItAsItself) {
    // Checked at compile time: these two lines fix the premise that Lonely takes the branch
    // without interfaces.
    static_assert(HasInterfaces<Service>);
    static_assert(!HasInterfaces<Lonely>);
    Container container;
    container.BindInterfacesAndSelfTo<Lonely>().AsSingle();
    EXPECT_TRUE(container.HasBinding<Lonely>());
}

TEST(BindingAContract, ToAConcreteClassBuildsThatClass) {
    Container container;
    container.Bind<IUpdatable>().To<Other>().AsSingle();
    // IUpdatable has no pure virtual function, so an object of it could exist by itself. The cast
    // shows that an Other was built.
    EXPECT_NE(dynamic_cast<Other*>(&container.Resolve<IUpdatable>()), nullptr);
}

TEST(BindingSeveralContracts, ToOneClassSharesOneObject) {
    Container container;
    // One Bind call with two contracts makes one binding, hence one object. Two separate calls
    // would make two bindings, each with a single object of its own, as in the ResolveAll test on
    // binding order.
    container.Bind<IUpdatable, IExecutable>().To<Service>().AsSingle();
    EXPECT_EQ(dynamic_cast<Service*>(&container.Resolve<IUpdatable>()),
              dynamic_cast<Service*>(&container.Resolve<IExecutable>()));
}

TEST(BindingAnInstance, HandsOutThatVeryObject) {
    // Declared before the container, so it is destroyed after it and the binding never outlives
    // the object it refers to.
    Service existing;
    Container container;
    container.Bind<Service>().FromInstance(existing);
    EXPECT_EQ(&container.Resolve<Service>(), &existing);
}

TEST(SingleScope, GivesOneInstancePerContainer) {
    Container root;
    root.Bind<Service>().AsSingle();
    Container& child = root.CreateChild("child");
    EXPECT_EQ(&root.Resolve<Service>(), &root.Resolve<Service>());
    // The child has no binding of its own, so the request climbs to the root and gets the root's
    // single object instead of a second one.
    EXPECT_EQ(&child.Resolve<Service>(), &root.Resolve<Service>());
}

TEST(SingleScope, InTwoContainersGivesTwoInstances) {
    Container root;
    Container& first = root.CreateChild("first");
    Container& second = root.CreateChild("second");
    first.Bind<Service>().AsSingle();
    second.Bind<Service>().AsSingle();
    // Single means one per binding in its container: the siblings bind the same class separately
    // and share nothing.
    EXPECT_NE(&first.Resolve<Service>(), &second.Resolve<Service>());
}

TEST(TransientScope, GivesANewInstanceOnEveryRequest) {
    Container container;
    container.Bind<Service>().AsTransient();
    // The same pair of calls gives equal addresses under AsSingle. Here the second request builds
    // again.
    EXPECT_NE(&container.Resolve<Service>(), &container.Resolve<Service>());
}

TEST(ChildContainers, SeeTheirAncestorsBindings) {
    Container root;
    root.Bind<Service>().AsSingle();
    Container& child = root.CreateChild("child");
    Container& grandchild = child.CreateChild("grandchild");
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(grandchild.Parent(), &child);
    // The root's parent is null, which marks the top of the tree.
    EXPECT_EQ(root.Parent(), nullptr);
    // Two steps up: neither the grandchild nor the child binds Service, so the root answers.
    EXPECT_EQ(&grandchild.Resolve<Service>(), &root.Resolve<Service>());
}

TEST(ChildContainers, AreNotSeenByTheirParent) {
    Container root;
    Container& child = root.CreateChild("child");
    child.Bind<Service>().AsSingle();
    EXPECT_FALSE(root.HasBinding<Service>());
    EXPECT_TRUE(child.HasLocalBinding<Service>());
    // HasLocalBinding ignores ancestors: the new grandchild has a parent that binds Service, yet
    // reports none of its own.
    EXPECT_FALSE(child.CreateChild("grandchild").HasLocalBinding<Service>());
}

TEST(ChildContainers, AnswerFromTheirOwnBindingBeforeTheParents) {
    Container root;
    root.Bind<IUpdatable>().To<Service>().AsSingle();
    Container& child = root.CreateChild("child");
    // The same contract is bound at both levels with different classes, so the class of the result
    // shows which level answered.
    child.Bind<IUpdatable>().To<Other>().AsSingle();
    EXPECT_NE(dynamic_cast<Other*>(&child.Resolve<IUpdatable>()), nullptr);
    EXPECT_NE(dynamic_cast<Service*>(&root.Resolve<IUpdatable>()), nullptr);
}

TEST(ResolveAll, ListsTheObjectsInBindingOrder) {
    Container container;
    container.BindInterfacesTo<Other>().AsSingle();
    container.BindInterfacesAndSelfTo<Service>().AsSingle();
    container.Bind<IUpdatable>().To<Other>().AsSingle();
    std::vector<IUpdatable*> all = container.ResolveAll<IUpdatable>();
    // ASSERT stops the test here on a wrong size, before the indexing below could run past the
    // end.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(dynamic_cast<Other*>(all[0]), nullptr);
    // The second binding also exposes Service by its class, which allows an exact address check
    // for the middle entry.
    EXPECT_EQ(all[1], static_cast<IUpdatable*>(&container.Resolve<Service>()));
    EXPECT_NE(dynamic_cast<Other*>(all[2]), nullptr);
    // The first and last bindings both build an Other, yet as separate bindings they keep separate
    // single objects.
    EXPECT_NE(all[0], all[2]);
}

TEST(ResolveAll, ListsTheOwnContainerFirstThenEachAncestor) {
    Container root;
    root.Bind<IUpdatable>().To<Service>().AsSingle();
    Container& child = root.CreateChild("child");
    child.Bind<IUpdatable>().To<Other>().AsSingle();
    Container& grandchild = child.CreateChild("grandchild");
    grandchild.Bind<IUpdatable>().To<Other>().AsSingle();

    std::vector<IUpdatable*> all = grandchild.ResolveAll<IUpdatable>();
    ASSERT_EQ(all.size(), 3u);
    // The first two entries are both of class Other, so their type cannot prove the order. Their
    // addresses are compared with what each container lists locally.
    EXPECT_EQ(all[0], grandchild.ResolveAllLocal<IUpdatable>().front());
    EXPECT_EQ(all[1], child.ResolveAllLocal<IUpdatable>().front());
    EXPECT_EQ(all[2], &root.Resolve<IUpdatable>());
}

TEST(ResolveAll, IsEmptyWhenNothingIsBound) {
    Container container;
    // An unbound type gives an empty list, not an error or a list holding null.
    EXPECT_TRUE(container.ResolveAll<IPublishable>().empty());
    EXPECT_TRUE(container.ResolveAllLocal<IPublishable>().empty());
}

TEST(ResolveAllLocal, LeavesOutTheAncestors) {
    Container root;
    root.Bind<IUpdatable>().To<Service>().AsSingle();
    Container& child = root.CreateChild("child");
    EXPECT_TRUE(child.ResolveAllLocal<IUpdatable>().empty());
    EXPECT_EQ(child.ResolveAll<IUpdatable>().size(), 1u);
}

TEST(ResolvingTheContainer, GivesTheAskingContainer) {
    Container root;
    Container& child = root.CreateChild("child");
    // No binding for Container is made. The child gets itself and not the root, so this request is
    // not answered from the top of the tree.
    EXPECT_EQ(&child.Resolve<Container>(), &child);
    EXPECT_EQ(&root.Resolve<Container>(), &root);
}

class TwoBindings : public Installer {
public:
    // The container comes in as a parameter, so an installer needs no state and binds wherever
    // Install is called.
    void InstallBindings(Container& container) override {
        container.Bind<Service>().AsSingle();
        container.Bind<Other>().AsSingle();
    }
};

TEST(Installers, BindIntoTheContainerTheyAreInstalledIn) {
    Container root;
    Container& child = root.CreateChild("child");
    TwoBindings installer;
    child.Install(installer);
    EXPECT_TRUE(child.HasLocalBinding<Service>());
    EXPECT_TRUE(child.HasLocalBinding<Other>());
    EXPECT_FALSE(root.HasBinding<Service>());
}

TEST(Installers, RunInTheOrderTheyAreInstalled) {
    struct First : Installer {
        void InstallBindings(Container& container) override {
            container.Bind<IUpdatable>().To<Service>().AsSingle();
        }
    } first;
    struct Second : Installer {
        void InstallBindings(Container& container) override {
            container.Bind<IUpdatable>().To<Other>().AsSingle();
        }
    } second;
    Container container;
    // Install can be chained. The left call runs first, so First's binding comes before Second's
    // in the list below.
    container.Install(first).Install(second);
    std::vector<IUpdatable*> all = container.ResolveAll<IUpdatable>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(dynamic_cast<Service*>(all[0]), nullptr);
    EXPECT_NE(dynamic_cast<Other*>(all[1]), nullptr);
}

}  // namespace
