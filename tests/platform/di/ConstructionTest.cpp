// Building objects from their metadata: constructor dependencies, extra arguments, collections,
// inject methods and fields, injection into existing objects.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"

namespace {

using Platform::DI::ClassTraits;
using Platform::DI::Container;
using Platform::DI::Fields;
using Platform::DI::LocalOnly;
using Platform::DI::Method;
using Platform::DI::Types;

// Checks how the container builds and fills objects from the metadata aliases their classes
// declare. Constructor parameters come from Dependencies, and after construction the fields in
// InjectFields are set and the method in InjectMethod is called. A value for any of these is taken
// from the extra arguments when one fits by type, otherwise from the container and its ancestors.
// The same path serves bound classes, Instantiate, which gives the caller ownership, and Inject,
// which works on an object that already exists. Most fixture classes simply record what they
// received, so the tests can compare addresses, values and order.
struct IPublishable {
    virtual ~IPublishable() = default;
};
// Wallet and Level differ only in type, so a dynamic_cast shows which binding a list entry came
// from.
struct Wallet : IPublishable {
    using Interfaces = Types<IPublishable>;
};
struct Level : IPublishable {
    using Interfaces = Types<IPublishable>;
};

struct Settings {
    // The default lets a test tell a Settings the container built from one given as an argument
    // with its own title.
    std::string title = "default";
};
// Adds nothing of its own. It serves to pass a subclass where a reference to the base is wanted.
struct SpecialSettings : Settings {};
// Passed by value and never bound, so a parameter of this type can only be filled from an extra
// argument.
struct Model {
    int value = 0;
};

class Signals {};

class Consumer {
public:
    using Dependencies = Types<Signals&, const Settings&>;
    // Parameters stand in the same order as the types in Dependencies. The reference members keep
    // no copies, so both objects must outlive the Consumer.
    Consumer(Signals& bus, const Settings& config) : signals(bus), settings(config) {}
    Signals& signals;
    const Settings& settings;
};

class Row {
public:
    using Dependencies = Types<Model, Signals&, const Settings&, Model>;
    // Takes Model twice, first and last, so that matching by type alone is not enough and the
    // order of the extras decides.
    Row(Model head, Signals& bus, const Settings& config, Model tail)
        : first(head), signals(&bus), settings(&config), second(tail) {}
    Model first;
    Signals* signals;
    const Settings* settings;
    Model second;
};

class Facade {
public:
    using Dependencies = Types<std::vector<IPublishable*>>;
    // The vector is built for this call and moved into the member. The pointed-to objects stay
    // owned elsewhere.
    explicit Facade(std::vector<IPublishable*> published) : controllers(std::move(published)) {}
    std::vector<IPublishable*> controllers;
};

class LocalFacade {
public:
    using Dependencies = Types<LocalOnly<std::vector<IPublishable*>>>;
    // LocalOnly appears only in Dependencies, as an instruction to the container. The constructor
    // receives an ordinary vector.
    explicit LocalFacade(std::vector<IPublishable*> published) : controllers(std::move(published)) {}
    std::vector<IPublishable*> controllers;
};

class Manager {
public:
    using Dependencies = Types<Container&>;
    // Stores the container it was built by, which a test then compares with the one it asked.
    explicit Manager(Container& owner) : container(&owner) {}
    Container* container;
};

TEST(ConstructorDependencies, AreResolvedFromTheContainer) {
    Container container;
    Settings settings;
    container.Bind<Signals>().AsSingle();
    container.Bind<Settings>().FromInstance(settings);
    container.Bind<Consumer>().AsSingle();
    Consumer& consumer = container.Resolve<Consumer>();
    EXPECT_EQ(&consumer.signals, &container.Resolve<Signals>());
    // An instance binding passes the existing object itself, so the reference in the consumer
    // leads back to the local variable.
    EXPECT_EQ(&consumer.settings, &settings);
}

TEST(ConstructorDependencies, AreResolvedFromTheAncestorsWhenTheOwnContainerLacksThem) {
    Container root;
    root.Bind<Signals>().AsSingle();
    Container& child = root.CreateChild("child");
    child.Bind<Settings>().AsSingle();
    child.Bind<Consumer>().AsSingle();
    // Settings comes from the child and Signals from the root: each dependency is looked up
    // separately, so one object can draw on several levels.
    EXPECT_EQ(&child.Resolve<Consumer>().signals, &root.Resolve<Signals>());
}

TEST(WithArguments, PassesAnLvalueAsThatVeryObject) {
    Container container;
    Settings settings;
    container.Bind<Signals>().AsSingle();
    container.Bind<Consumer>().WithArguments(settings).AsSingle();
    // Equal addresses mean that no copy was made. The caller's object must therefore stay alive as
    // long as the consumer uses it.
    EXPECT_EQ(&container.Resolve<Consumer>().settings, &settings);
}

TEST(WithArguments, KeepsACopyOfAnRvalue) {
    Container container;
    container.Bind<Signals>().AsSingle();
    // The temporary dies at the end of this statement, long before the consumer is built. The
    // binding has to keep its own copy for the reference member to refer to.
    container.Bind<Consumer>().WithArguments(Settings{"given"}).AsSingle();
    EXPECT_EQ(container.Resolve<Consumer>().settings.title, "given");
}

TEST(WithArguments, TakesAReferenceWrapperOrAPointerAsTheObject) {
    Container container;
    Settings first;
    Settings second;
    container.Bind<Signals>().AsSingle();
    // Two children let the same class be bound with a different argument in each, while both find
    // the one Signals in the parent.
    Container& a = container.CreateChild("a");
    Container& b = container.CreateChild("b");
    a.Bind<Consumer>().WithArguments(std::ref(first)).AsSingle();
    // A pointer argument is matched to a reference parameter by the type it points to, so the
    // consumer refers to second itself.
    b.Bind<Consumer>().WithArguments(&second).AsSingle();
    EXPECT_EQ(&a.Resolve<Consumer>().settings, &first);
    EXPECT_EQ(&b.Resolve<Consumer>().settings, &second);
}

TEST(WithArguments, OverridesABindingOfTheSameType) {
    Container container;
    Settings bound{"bound"};
    Settings given{"given"};
    container.Bind<Signals>().AsSingle();
    container.Bind<Settings>().FromInstance(bound);
    container.Bind<Consumer>().WithArguments(given).AsSingle();
    // Settings could be had from both sources. The extra argument is considered first, so the
    // title is "given" and not "bound".
    EXPECT_EQ(container.Resolve<Consumer>().settings.title, "given");
}

TEST(Instantiate, MatchesExtraArgumentsToParametersByTypeEachUsedOnce) {
    Container container;
    container.Bind<Signals>().AsSingle();
    Settings settings;
    // Model{1} goes to head and is used up, Signals fits no extra and is resolved, settings goes
    // to the third parameter, and Model{2} is left for tail.
    std::unique_ptr<Row> row = container.Instantiate<Row>(Model{1}, settings, Model{2});
    EXPECT_EQ(row->first.value, 1);
    EXPECT_EQ(row->second.value, 2);
    EXPECT_EQ(row->settings, &settings);
    EXPECT_EQ(row->signals, &container.Resolve<Signals>());
}

TEST(Instantiate, MatchesAnExtraOfASubclassToAReferenceOfItsBase) {
    Container container;
    container.Bind<Signals>().AsSingle();
    SpecialSettings special;
    // The parameter type is const Settings&. No extra has exactly that type, but a SpecialSettings
    // can bind to it, so it is used without a Settings binding.
    std::unique_ptr<Consumer> consumer = container.Instantiate<Consumer>(special);
    EXPECT_EQ(&consumer->settings, static_cast<const Settings*>(&special));
}

TEST(Instantiate, MakesADistinctObjectEachTimeThatTheCallerOwns) {
    Container container;
    container.Bind<Signals>().AsSingle();
    Settings settings;
    std::unique_ptr<Consumer> first = container.Instantiate<Consumer>(settings);
    std::unique_ptr<Consumer> second = container.Instantiate<Consumer>(settings);
    EXPECT_NE(first.get(), second.get());
    // The consumers differ, but their dependency is bound as single, so both refer to the same
    // Signals.
    EXPECT_EQ(&first->signals, &second->signals);
}

TEST(Instantiate, ResolvesFromTheContainerItIsCalledOn) {
    Container root;
    Container& child = root.CreateChild("child");
    child.Bind<Signals>().AsSingle();
    Settings settings;
    // The temporary unique_ptr lives until the end of the whole expression, so its signals member
    // can still be read here.
    EXPECT_EQ(&child.Instantiate<Consumer>(settings)->signals, &child.Resolve<Signals>());
    // The same call on the root fails: the search goes upward only and never reaches the Signals
    // bound in the child. The missing dependency is reported by an exception.
    EXPECT_THROW(root.Instantiate<Consumer>(settings), Platform::DI::MissingBinding);
}

TEST(ContainerParameters, ReceiveTheContainerThatBuildsTheObject) {
    Container root;
    Container& child = root.CreateChild("child");
    child.Bind<Manager>().AsSingle();
    EXPECT_EQ(child.Resolve<Manager>().container, &child);
    // Manager is not bound in the root. Instantiate needs a binding for the dependencies, not for
    // the class itself.
    EXPECT_EQ(root.Instantiate<Manager>()->container, &root);
}

TEST(CollectionParameters, HoldEveryBoundObjectOfTheOwnContainerThenOfEachAncestor) {
    Container root;
    root.BindInterfacesTo<Wallet>().AsSingle();
    Container& child = root.CreateChild("child");
    child.BindInterfacesTo<Level>().AsSingle();
    child.Bind<Facade>().AsSingle();
    const std::vector<IPublishable*>& controllers = child.Resolve<Facade>().controllers;
    ASSERT_EQ(controllers.size(), 2u);
    // Level comes first although Wallet was bound earlier: the distance from the asking container
    // counts before the time of binding.
    EXPECT_NE(dynamic_cast<Level*>(controllers[0]), nullptr);
    EXPECT_NE(dynamic_cast<Wallet*>(controllers[1]), nullptr);
}

TEST(CollectionParameters, MarkedLocalOnlyHoldTheOwnContainersObjectsAlone) {
    Container root;
    root.BindInterfacesTo<Wallet>().AsSingle();
    Container& child = root.CreateChild("child");
    child.BindInterfacesTo<Level>().AsSingle();
    child.Bind<LocalFacade>().AsSingle();
    const std::vector<IPublishable*>& controllers = child.Resolve<LocalFacade>().controllers;
    // The root's Wallet is visible from the child but left out because of the LocalOnly mark, so
    // only Level remains.
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_NE(dynamic_cast<Level*>(controllers[0]), nullptr);
}

TEST(CollectionParameters, MayBeEmpty) {
    Container container;
    container.Bind<LocalFacade>().AsSingle();
    container.Bind<Facade>().AsSingle();
    EXPECT_TRUE(container.Resolve<LocalFacade>().controllers.empty());
    // A collection without bindings is a valid, empty value. A plain reference parameter without a
    // binding makes construction throw instead.
    EXPECT_TRUE(container.Resolve<Facade>().controllers.empty());
}

TEST(CollectionParameters, HoldAnObjectTwiceWhenTwoContainersBindIt) {
    Container root;
    Container& child = root.CreateChild("child");
    child.BindInterfacesAndSelfTo<Wallet>().AsSingle();
    // The root offers the child's Wallet under the same interface, so the one object can be
    // reached through two bindings.
    root.BindInterfacesTo<Wallet>().FromContainer(child).AsSingle();
    child.Bind<Facade>().AsSingle();
    const std::vector<IPublishable*>& controllers = child.Resolve<Facade>().controllers;
    // The list has one entry per binding and does not remove duplicates. Code that walks such a
    // list may meet an object twice.
    ASSERT_EQ(controllers.size(), 2u);
    EXPECT_EQ(controllers[0], controllers[1]);
}

class WithInjectMethod {
public:
    // Mixes a mutable reference, a const reference and a collection, so one call covers three
    // kinds of injected parameter.
    void Construct(Signals& bus, const Settings& config, std::vector<IPublishable*> all) {
        this->signals = &bus;
        this->settings = &config;
        publishables = std::move(all);
        // Counts the calls, because a repeated injection would leave the other members looking the
        // same.
        ++calls;
    }
    using InjectMethod = Method<&WithInjectMethod::Construct>;
    Signals* signals = nullptr;
    const Settings* settings = nullptr;
    std::vector<IPublishable*> publishables;
    int calls = 0;
};

class WithFields {
public:
    // A pointer field, null until injected. Filling it needs no setter, but the field must be
    // accessible where InjectFields names it.
    Signals* signals = nullptr;
    std::vector<IPublishable*> publishables;
    using InjectFields = Fields<&WithFields::signals, &WithFields::publishables>;
};

class WithFieldsAndMethod {
public:
    void Construct(Model value) {
        // Remembers what the field held at the moment of the call. Looking at signals afterwards
        // could not show whether it was filled before or after Construct.
        signalsWhenConstructCalled = signals;
        this->model = value;
    }
    Signals* signals = nullptr;
    Signals* signalsWhenConstructCalled = nullptr;
    Model model;
    // Declared after the members they name.
    using InjectFields = Fields<&WithFieldsAndMethod::signals>;
    using InjectMethod = Method<&WithFieldsAndMethod::Construct>;
};

TEST(Inject, CallsTheInjectMethodOfAnExistingObjectOnceWithResolvedArguments) {
    Container container;
    Settings settings;
    container.Bind<Signals>().AsSingle();
    container.Bind<Settings>().FromInstance(settings);
    container.BindInterfacesTo<Wallet>().AsSingle();
    // Created by the test and owned by it. Inject only fills the object and the container need not
    // have a binding for its class.
    WithInjectMethod object;
    container.Inject(object);
    EXPECT_EQ(object.calls, 1);
    EXPECT_EQ(object.signals, &container.Resolve<Signals>());
    EXPECT_EQ(object.settings, &settings);
    EXPECT_EQ(object.publishables.size(), 1u);
}

TEST(Inject, FillsTheMarkedFieldsOfAnExistingObject) {
    Container container;
    container.Bind<Signals>().AsSingle();
    container.BindInterfacesTo<Wallet>().AsSingle();
    container.BindInterfacesTo<Level>().AsSingle();
    WithFields object;
    container.Inject(object);
    EXPECT_EQ(object.signals, &container.Resolve<Signals>());
    // Wallet and Level are both bound by interface, so a field of vector type collects the two of
    // them, as a constructor parameter would.
    EXPECT_EQ(object.publishables.size(), 2u);
}

TEST(Inject, FillsTheFieldsBeforeCallingTheInjectMethodAndMatchesExtras) {
    Container container;
    container.Bind<Signals>().AsSingle();
    WithFieldsAndMethod object;
    container.Inject(object, Model{7});
    // Null here would mean that the method ran before the fields were filled.
    EXPECT_EQ(object.signalsWhenConstructCalled, &container.Resolve<Signals>());
    EXPECT_EQ(object.model.value, 7);
}

TEST(Inject, OfAnExtraArgumentUsesItInsteadOfTheBinding) {
    Container container;
    Settings bound;
    Settings given;
    container.Bind<Signals>().AsSingle();
    container.Bind<Settings>().FromInstance(bound);
    WithInjectMethod object;
    container.Inject(object, given);
    // The bound Settings is passed over for this one call. Nothing is bound as IPublishable
    // either, and the method still runs, with an empty list.
    EXPECT_EQ(object.settings, &given);
}

class ConstructedAndInjected {
public:
    using Dependencies = Types<Signals&>;
    // Takes only Signals, so an extra Model is of no use to the constructor and remains for the
    // inject method.
    explicit ConstructedAndInjected(Signals& signals) : fromConstructor(&signals) {}
    void Construct(Model model) { fromMethod = model; }
    using InjectMethod = Method<&ConstructedAndInjected::Construct>;
    Signals* fromConstructor;
    Model fromMethod;
};

TEST(Instantiate, AlsoCallsTheInjectMethodAndShareTheExtrasWithIt) {
    Container container;
    container.Bind<Signals>().AsSingle();
    // Model{3} fits no constructor parameter. It is carried on to Construct, where it fills the
    // model, so one set of extras serves both steps.
    std::unique_ptr<ConstructedAndInjected> object = container.Instantiate<ConstructedAndInjected>(Model{3});
    EXPECT_EQ(object->fromConstructor, &container.Resolve<Signals>());
    EXPECT_EQ(object->fromMethod.value, 3);
}

// A class whose metadata is declared outside it.
class Foreign {
public:
    // Carries no metadata aliases, so by itself it does not say what its constructor needs.
    Foreign(Signals& bus, int value) : signals(&bus), number(value) {}
    Signals* signals;
    int number;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, which is why the
// unnamed namespace is closed before it and reopened after. It must also come before the first use
// of these traits for Foreign.
template <>
struct Platform::DI::ClassTraits<Foreign> {
    using Dependencies = Types<Signals&, int>;
};

namespace {

TEST(ClassTraits, DeclareTheMetadataOfAClassFromOutsideIt) {
    Container container;
    container.Bind<Signals>().AsSingle();
    // The 42 fills the int parameter and Signals is resolved, following the order given in the
    // specialisation above.
    container.Bind<Foreign>().WithArguments(42).AsSingle();
    EXPECT_EQ(container.Resolve<Foreign>().number, 42);
    EXPECT_EQ(container.Resolve<Foreign>().signals, &container.Resolve<Signals>());
}

}  // namespace

namespace {

using Platform::DI::DynamicInjection;
using Platform::DI::InjectedAs;

// An editor-made, polymorphic list: injected through base references.
class AlertController : public DynamicInjection {
public:
    // Lets the test read the result through the base, without casting to the concrete class.
    virtual std::string Describe() const = 0;
};

// The class passes itself as a template argument, so its base knows the concrete type and can
// reach the InjectMethod declared here.
class WarningAlert : public InjectedAs<WarningAlert, AlertController> {
public:
    void Construct(Signals& bus) { this->signals = &bus; }
    using InjectMethod = Method<&WarningAlert::Construct>;
    std::string Describe() const override { return signals != nullptr ? "warning, injected" : "warning"; }
    Signals* signals = nullptr;
};

// Uses a field where WarningAlert uses a method, so the two list entries need different kinds of
// injection.
class FlyingAlert : public InjectedAs<FlyingAlert, AlertController> {
public:
    Settings* settings = nullptr;
    using InjectFields = Fields<&FlyingAlert::settings>;
    std::string Describe() const override { return settings != nullptr ? "flying, injected" : "flying"; }
};

TEST(Inject, ThroughABaseReferenceOfADynamicInjectionHierarchyUsesTheObjectsOwnClass) {
    Container container;
    container.Bind<Signals>().AsSingle();
    container.Bind<Settings>().AsSingle();
    std::vector<std::unique_ptr<AlertController>> alerts;
    alerts.push_back(std::make_unique<WarningAlert>());
    alerts.push_back(std::make_unique<FlyingAlert>());
    for (const std::unique_ptr<AlertController>& alert : alerts) {
        AlertController& base = *alert;
        // The static type is AlertController, which declares no fields or method to inject. The
        // object's own class has to be found at run time, or both alerts would stay unfilled.
        container.Inject(base);
    }
    EXPECT_EQ(alerts[0]->Describe(), "warning, injected");
    EXPECT_EQ(alerts[1]->Describe(), "flying, injected");
}

}  // namespace
