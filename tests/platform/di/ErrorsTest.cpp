// Broken set-ups fail with typed exceptions whose messages name the (demangled) types involved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/di/Container.h"

namespace Shop {
// Only a virtual destructor, so a class can be bound under this interface without implementing
// anything. Ticker lists it as an interface, Forgetful derives from it without listing it.
struct IUpdatable {
    virtual ~IUpdatable() = default;
};
struct IPublishable {
    virtual ~IPublishable() = default;
};
struct IRunnable {
    virtual ~IRunnable() = default;
    virtual void Run() = 0;
};
struct Wallet {};
// Window needs a Store and Store needs a Wallet, so with Wallet left unbound a request for Window
// fails two levels below the type that was asked for.
struct Store {
    using Dependencies = Platform::DI::Types<Wallet&>;
    explicit Store(Wallet&) {}
};
struct Window {
    using Dependencies = Platform::DI::Types<Store&>;
    explicit Window(Store&) {}
};
// Loop2 names Loop1 in its list and its constructor before Loop1 is defined; a reference to an
// incomplete type is enough for both.
struct Loop1;
struct Loop2 {
    using Dependencies = Platform::DI::Types<Loop1&>;
    explicit Loop2(Loop1&) {}
};
struct Loop1 {
    using Dependencies = Platform::DI::Types<Loop2&>;
    explicit Loop1(Loop2&) {}
};
struct Selfish {
    using Dependencies = Platform::DI::Types<Selfish&>;
    explicit Selfish(Selfish&) {}
};
struct Ticker : IUpdatable {
    using Interfaces = Platform::DI::Types<IUpdatable>;
};
// The list and the real base classes disagree on purpose. The compiler accepts this, so it takes a
// check at run time to notice it.
struct Forgetful : IUpdatable, IPublishable {
    using Interfaces = Platform::DI::Types<IPublishable>;  // forgets IUpdatable
};
// Neither default-constructible nor equipped with a Dependencies list, so nothing tells the
// container what to pass for the int.
struct NoDefault {
    explicit NoDefault(int) {}
};
}  // namespace Shop

namespace {

using Platform::DI::AmbiguousBinding;
using Platform::DI::BindingError;
using Platform::DI::CircularDependency;
using Platform::DI::Container;
using Platform::DI::Error;
using Platform::DI::MissingBinding;
using Platform::DI::TypeName;
using testing::HasSubstr;

// Runs the action and returns the what() text of the E it throws, so that one message can be
// checked for several parts. E is named by the caller and F is deduced. An exception of another
// type is not caught here and ends the test; no exception at all records a failure and returns an
// empty string, on which the substring checks then fail too.
template <class E, class F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    ADD_FAILURE() << "expected " << TypeName<E>();
    return "";
}

TEST(TypeNames, AreDemangled) {
    EXPECT_EQ(TypeName<Shop::Wallet>(), "Shop::Wallet");
    EXPECT_EQ(TypeName<int>(), "int");
}

// Wallet is bound in neither container. The message has to give the missing type, the container
// that was asked with its ancestors, and the classes under construction from the outermost
// inwards: Window, then Store.
TEST(MissingBinding, NamesTheTypeTheContainersAndTheChainBeingBuilt) {
    Container root;
    Container& child = root.CreateChild("store");
    child.Bind<Shop::Store>().AsSingle();
    child.Bind<Shop::Window>().AsSingle();
    const std::string message = MessageOf<MissingBinding>([&] { child.Resolve<Shop::Window>(); });
    EXPECT_THAT(message, HasSubstr("'Shop::Wallet' is not bound"));
    EXPECT_THAT(message, HasSubstr("'store' (ancestors: 'root')"));
    EXPECT_THAT(message, HasSubstr("'Shop::Window' -> 'Shop::Store'"));
}

// The same missing type gives an exception from Resolve but a null pointer from TryResolve.
TEST(MissingBinding, IsAContainerError) {
    Container container;
    EXPECT_THROW(container.Resolve<Shop::Wallet>(), Error);
    EXPECT_EQ(container.TryResolve<Shop::Wallet>(), nullptr);
}

// The failed attempt must leave nothing half-made behind: the same Store binding has to work as
// soon as Wallet is bound. A leftover entry for Store in the chain being built could make the
// second request look like a cycle.
TEST(MissingBinding, LeavesTheContainerUsable) {
    Container container;
    container.Bind<Shop::Store>().AsSingle();
    EXPECT_THROW(container.Resolve<Shop::Store>(), MissingBinding);
    container.Bind<Shop::Wallet>().AsSingle();
    EXPECT_NO_THROW(container.Resolve<Shop::Store>());
}

// IUpdatable is offered once by the direct binding and once through Ticker's Interfaces list.
// Bindings are counted, not classes, so Ticker appears twice in the message, and ResolveAll
// accepts the same set-up and returns both entries.
TEST(AmbiguousBinding, ForASingleRequestNamesTheTypeAndTheBoundClasses) {
    Container container;
    container.Bind<Shop::IUpdatable>().To<Shop::Ticker>().AsSingle();
    container.BindInterfacesTo<Shop::Ticker>().AsSingle();
    const std::string message = MessageOf<AmbiguousBinding>([&] { container.Resolve<Shop::IUpdatable>(); });
    EXPECT_THAT(message, HasSubstr("'Shop::IUpdatable' is bound 2 times"));
    EXPECT_THAT(message, HasSubstr("'Shop::Ticker', 'Shop::Ticker'"));
    EXPECT_EQ(container.ResolveAll<Shop::IUpdatable>().size(), 2u);
}

TEST(CircularDependency, NamesTheWholeCycle) {
    Container container;
    container.Bind<Shop::Loop1>().AsSingle();
    container.Bind<Shop::Loop2>().AsSingle();
    const std::string message = MessageOf<CircularDependency>([&] { container.Resolve<Shop::Loop1>(); });
    EXPECT_THAT(message, HasSubstr("'Shop::Loop1' -> 'Shop::Loop2' -> 'Shop::Loop1'"));
}

TEST(CircularDependency, OfAClassOnItselfIsReported) {
    Container container;
    container.Bind<Shop::Selfish>().AsTransient();
    EXPECT_THROW(container.Resolve<Shop::Selfish>(), CircularDependency);
}

// This cycle runs between containers and not between constructors, so the chain has to be followed
// across the parent and child border.
TEST(CircularDependency, ThroughAParentAndChildIsReported) {
    Container root;
    Container& child = root.CreateChild("child");
    root.Bind<Shop::Loop1>().FromContainer(child).AsSingle();
    child.Bind<Shop::Loop2>().AsSingle();
    // The child has no Loop1 of its own: it asks the root, which asks the child.
    EXPECT_THROW(root.Resolve<Shop::Loop1>(), CircularDependency);
}

// When Bind returns, a scope may still follow in the same statement, so a missing one can be
// reported no earlier than Start.
TEST(Bindings, WithoutAScopeFailAtStart) {
    Container container;
    container.Bind<Shop::Wallet>();
    const std::string message = MessageOf<BindingError>([&] { container.Start(); });
    EXPECT_THAT(message, HasSubstr("'Shop::Wallet'"));
    EXPECT_THAT(message, HasSubstr("AsSingle() or AsTransient()"));
}

// IRunnable has a pure virtual Run and no To() names a class to build in its place.
TEST(Bindings, OfAnInterfaceWithoutAConcreteClassFailAtStart) {
    Container container;
    container.Bind<Shop::IRunnable>().AsSingle();
    const std::string message = MessageOf<BindingError>([&] { container.Start(); });
    EXPECT_THAT(message, HasSubstr("'Shop::IRunnable'"));
    EXPECT_THAT(message, HasSubstr("abstract"));
}

TEST(Bindings, OfAClassWithoutDefaultConstructorOrDependenciesFailAtStart) {
    Container container;
    container.Bind<Shop::NoDefault>().AsSingle();
    const std::string message = MessageOf<BindingError>([&] { container.Start(); });
    EXPECT_THAT(message, HasSubstr("declares no Dependencies"));
}

// The child is a valid descendant, so the error can come only from the second source.
// WithArguments() clashes with FromContainer() even when it is given no arguments.
TEST(Bindings, WithTwoSourcesFail) {
    Container container;
    Shop::Wallet wallet;
    Container& child = container.CreateChild("child");
    EXPECT_THROW(container.Bind<Shop::Wallet>().FromInstance(wallet).FromContainer(child), BindingError);
    EXPECT_THROW(container.Bind<Shop::Wallet>().FromContainer(child).WithArguments(), BindingError);
}

// An existing instance cannot be made anew for each request, so FromInstance rules out AsTransient
// just as AsSingle does.
TEST(Bindings, WithBothScopesFail) {
    Container container;
    EXPECT_THROW(container.Bind<Shop::Wallet>().AsSingle().AsTransient(), BindingError);
    Shop::Wallet wallet;
    EXPECT_THROW(container.Bind<Shop::Wallet>().FromInstance(wallet).AsTransient(), BindingError);
}

// FromContainer looks downwards only: a sibling, the parent and the container itself are each
// refused.
TEST(Bindings, FromAContainerThatIsNotADescendantFail) {
    Container root;
    Container& first = root.CreateChild("first");
    Container& second = root.CreateChild("second");
    EXPECT_THROW(first.Bind<Shop::Wallet>().FromContainer(second), BindingError);
    EXPECT_THROW(first.Bind<Shop::Wallet>().FromContainer(root), BindingError);
    EXPECT_THROW(first.Bind<Shop::Wallet>().FromContainer(first), BindingError);
}

// Both call orders are tried, so whichever call comes second has to notice the clash. A copy
// placed in the child would point at the child itself, which the test above shows to be refused.
TEST(Bindings, CopiedIntoEveryChildCannotTakeTheirObjectFromAContainer) {
    Container root;
    Container& child = root.CreateChild("child");
    EXPECT_THROW(root.Bind<Shop::Wallet>().FromContainer(child).CopyIntoAllChildren(), BindingError);
    EXPECT_THROW(root.Bind<Shop::Store>().CopyIntoAllChildren().FromContainer(child), BindingError);
}

// To() has to come before the source: once an instance is chosen, the class can no longer be
// named.
TEST(Bindings, NamingTheClassAfterChoosingTheSourceFail) {
    Container container;
    Shop::Ticker ticker;
    EXPECT_THROW(container.Bind<Shop::IUpdatable>().FromInstance(ticker).To<Shop::Ticker>(), BindingError);
}

// Ticker's binding puts IUpdatable in use. Forgetful derives from it without listing it, so a
// request for all IUpdatable objects would silently miss it; Start fails instead and names both
// the class and the interface.
TEST(InterfaceMetadata, ThatForgetsAnInterfaceOtherBindingsUseFailsAtStart) {
    Container container;
    container.BindInterfacesTo<Shop::Ticker>().AsSingle();
    container.BindInterfacesTo<Shop::Forgetful>().AsSingle();
    const std::string message = MessageOf<BindingError>([&] { container.Start(); });
    EXPECT_THAT(message, HasSubstr("'Shop::Forgetful'"));
    EXPECT_THAT(message, HasSubstr("'Shop::IUpdatable'"));
    EXPECT_THAT(message, HasSubstr("Interfaces do not list it"));
}

// The interface is used in the root and the forgetful class is bound in the child, so comparing
// the bindings of one container at a time would find nothing.
TEST(InterfaceMetadata, IsCheckedAcrossTheWholeTree) {
    Container root;
    Container& child = root.CreateChild("child");
    root.BindInterfacesTo<Shop::Ticker>().AsSingle();
    child.BindInterfacesAndSelfTo<Shop::Forgetful>().AsSingle();
    EXPECT_THROW(root.Start(), BindingError);
}

// The same two classes as above, but Bind offers Forgetful under its own type alone, so its
// Interfaces list plays no part and Start succeeds.
TEST(InterfaceMetadata, OfAClassBoundAsItselfIsNotChecked) {
    Container container;
    container.BindInterfacesTo<Shop::Ticker>().AsSingle();
    container.Bind<Shop::Forgetful>().AsSingle();
    EXPECT_NO_THROW(container.Start());
}

}  // namespace
