/*
 * Checks the container's call to OnConstructed and the start split into two steps. The classes
 * append to one shared list, so each test clears it first and then compares the whole sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"

namespace {

using Platform::DI::Container;

std::vector<std::string> order;

class Base {
public:
    virtual ~Base() = default;
    // Name() is virtual: called from Base's constructor it would give "base", so "derived" shows
    // that the whole object was finished first.
    void OnConstructed() { order.push_back("constructed as " + Name()); }
    virtual std::string Name() const { return "base"; }
};

class Derived : public Base {
public:
    std::string Name() const override { return "derived"; }
};

// One entry comes from Resolve and one from Instantiate, so both ways of building make the call.
TEST(PostConstructionTest, TheContainerCallsOnConstructedOnTheFinishedObject) {
    order.clear();
    Container root;
    root.Bind<Derived>().AsSingle();
    root.Start();
    root.Resolve<Derived>();
    auto built = root.Instantiate<Derived>();
    EXPECT_EQ(order, (std::vector<std::string>{"constructed as derived", "constructed as derived"}));
}

}  // namespace

namespace {

class Hooked : public Platform::DI::IInitializable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable>;
    Hooked() { order.push_back("created"); }
    void Initialize() override { order.push_back("initialised"); }
};

// Between the two steps the objects exist and can be resolved, but the container does not count as
// started. The hooks may run once; a second call throws.
TEST(TwoStepStartTest, EagerObjectsExistBeforeTheInitialiseHooksRun) {
    order.clear();
    Container root;
    root.BindInterfacesAndSelfTo<Hooked>().AsSingle().Eager();
    root.CreateEagerObjects();
    EXPECT_EQ(order, (std::vector<std::string>{"created"}));
    EXPECT_FALSE(root.IsStarted());
    root.Resolve<Hooked>();
    root.RunInitializeHooks();
    EXPECT_EQ(order, (std::vector<std::string>{"created", "initialised"}));
    EXPECT_TRUE(root.IsStarted());
    EXPECT_THROW(root.RunInitializeHooks(), Platform::DI::ContainerStateError);
}

}  // namespace
