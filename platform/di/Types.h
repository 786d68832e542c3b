#pragma once

#include <utility>

// Class metadata for the container: C++ has no reflection, so each class that the container
// builds or injects states here, once and in its own header, what the container needs to know.
//
//     class PlayerLevelController : public IInitializable, public IDisposable, public IPublishable {
//     public:
//         using Interfaces = Platform::DI::Types<IInitializable, IDisposable, IPublishable>;
//         using Dependencies = Platform::DI::Types<SignalsManager&, PlayerDataController&>;
//         PlayerLevelController(SignalsManager& signals, PlayerDataController& data);
//     };
//
//     class GameManager : public Platform::Component {
//     public:
//         void Construct(StatesManager& states, LoopManager& loop, DIManager& di);
//         using InjectMethod = Platform::DI::Method<&GameManager::Construct>;  // after the method
//     };
//
// - `Interfaces`: every interface the class is bound under by BindInterfacesTo and
//   BindInterfacesAndSelfTo. An interface that declares `Interfaces` itself (an interface that
//   extends others) brings those along. Every entry must be a base class of the class. Forgetting
//   one silently drops the object from that interface's lists, which is why Container::Start checks
//   that a class bound by its interfaces lists every interface that another binding uses.
// - `Dependencies`: the constructor's parameter types, in order. Without it the class is
//   default-constructed. Each parameter is filled, in this order of preference, by an extra
//   argument of a matching type, or by the container:
//     `X&`, `const X&`, `X*`           the one object bound as X (own container first, then ancestors)
//     `std::vector<X*>`                every object bound as X: own container, then each ancestor,
//                                      each in binding order
//     `LocalOnly<std::vector<X*>>`     every object bound as X in the own container only
//     `Platform::DI::Container&`       the container that builds the object
//     any other value type             must come from an extra argument (a compile error otherwise)
// - `InjectMethod`: a member function the container calls after construction (and on Inject),
//   its parameters filled like constructor parameters.
// - `InjectFields`: data members the container assigns after construction (and on Inject), in the
//   order listed, before the inject method runs: `X*` fields receive the object bound as X,
//   collection fields the objects bound as their element type.
//   Both name members, so they are declared after the members they name (C++ finds only the
//   members declared so far inside a class body).
//
// A class that cannot carry nested declarations (a library type) gets them from a specialisation
// of ClassTraits instead; its members take precedence over the nested ones.
namespace Platform::DI {

// A list of types: a class's interfaces or its constructor's parameters.
template <class... T>
struct Types {};

// Marks a collection parameter or field (`LocalOnly<std::vector<X*>>`) as filled from the
// object's own container only, not from its ancestors. It is the collection itself, so a
// constructor may take a plain std::vector<X*>.
template <class Collection>
struct LocalOnly : Collection {
    LocalOnly() = default;
    LocalOnly(Collection items) : Collection(std::move(items)) {}
};

// Names a class's inject method: `using InjectMethod = Platform::DI::Method<&Foo::Construct>;`
template <auto MemberFunction>
struct Method {};

// Names a class's injected data members: `using InjectFields = Platform::DI::Fields<&Foo::a, &Foo::b>;`
template <auto... Members>
struct Fields {};

// Metadata for a class declared outside it; may hold any of Interfaces, Dependencies,
// InjectMethod and InjectFields.
template <class T>
struct ClassTraits {};

class Container;
class Object;

// The base of a class hierarchy whose objects are injected through a reference to the base (an
// editor-made list of subclasses, such as the alerts' controllers): Container::Inject(base) then
// fills the members of the object's own class. Each concrete class derives through InjectedAs,
// which implements the hooks; one that does not stays abstract, so it cannot be forgotten.
// A handle on such an object (Object::Borrowed through the base) is a handle on its own class,
// so it is found under every base and interface of that class.
//
//     class AlertController : public Platform::DI::DynamicInjection { ... };
//     class WarningAlertController
//         : public Platform::DI::InjectedAs<WarningAlertController, AlertController> { ... };
class DynamicInjection {
public:
    virtual ~DynamicInjection() = default;

private:
    friend class Container;
    friend class Object;
    virtual void InjectAsOwnClass(Container& container) = 0;
    virtual Object BorrowAsOwnClass() = 0;
};

template <class Self, class Base>
class InjectedAs : public Base {
public:
    using Base::Base;

private:
    void InjectAsOwnClass(Container& container) override;
    Object BorrowAsOwnClass() override;
};

}  // namespace Platform::DI
