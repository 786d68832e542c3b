#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/Errors.h"
#include "platform/di/Hooks.h"
#include "platform/di/Installer.h"
#include "platform/di/TypeName.h"
#include "platform/di/Types.h"
#include "platform/di/detail/Metadata.h"
#include "platform/di/detail/Records.h"

namespace Platform::DI {

template <class Concrete, class Contracts>
class Binding;

// The dependency-injection container: a tree of containers, each holding bindings in the order
// they were made.
//
// Life of a tree: install (bind, create children), Start (eager objects, then the initialise
// hooks), use, Dispose (the dispose hooks, then every owned object freed in reverse creation
// order). The root's destructor disposes. Resolving is allowed from installation on (tests do)
// until Dispose; objects must not resolve in their destructors. All calls happen on one thread.
//
// Ownership: the tree owns every object its bindings build (one creation log for the whole
// tree, so objects of children and of the root are freed in one reverse order); a component is
// owned by its scene object, FromInstance objects by whoever made them, Instantiate's results
// by the caller.
//
// Lookups: a container answers from its own bindings first, then its parent's, and so on up to
// the root; a parent never sees its children's bindings (expose them with FromContainer).
// Lists are in binding order, own container first, then each ancestor.
class Container {
public:
    // A root container; the name appears in error messages.
    explicit Container(std::string name = "root");
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // ---- the tree ---------------------------------------------------------------------------

    // A new child, owned by this container, that sees this container's bindings. It receives a
    // copy of every binding marked CopyIntoAllChildren in this container or an ancestor.
    // Only while installing.
    Container& CreateChild(std::string name);

    // The parent; nullptr for the root.
    Container* Parent() const { return parent; }
    const std::string& Name() const { return name; }

    // ---- binding (only while installing) ------------------------------------------------------

    // Binds the class T as itself; or the contracts First, More... to a class named with To<U>().
    template <class First, class... More>
    Binding<First, Types<First, More...>> Bind();

    // Binds T under every interface in InterfacesOf<T> (one object for all of them).
    template <class T>
    Binding<T, InterfacesOf<T>> BindInterfacesTo();

    // Binds T under every interface in InterfacesOf<T> and as itself (one object for all).
    template <class T>
    Binding<T, typename detail::Concat<InterfacesOf<T>, Types<T>>::type> BindInterfacesAndSelfTo();

    // Binds one SignalBus in this container as a single instance; children share it.
    void InstallSignalBus();

    // Runs installer.InstallBindings(*this) at once.
    Container& Install(Installer& installer);

    // ---- life -------------------------------------------------------------------------------

    // Starts the tree (call on the root, once): checks every binding (scope given, sources
    // consistent, interfaces fully listed), creates every eager object in binding order across
    // the tree, resolves every IInitializable, then calls each one's Initialize once (see Hooks.h
    // for the order). On an exception the tree is failed: it runs no dispose hooks later.
    void Start();

    // Start in two steps, for hosts that create the objects when a scene loads and run the
    // initialise hooks in its first frame: CreateEagerObjects checks the bindings and creates
    // every eager object; RunInitializeHooks then calls the initialise hooks. Objects can be
    // resolved in between. A tree disposed between the two runs no dispose hooks.
    void CreateEagerObjects();
    void RunInitializeHooks();

    // Tears the tree down (root only; the destructor does it too): when started, calls Dispose
    // once on every existing object bound as IDisposable, in the initialise order; then frees
    // every object the tree owns, in reverse creation order. A throwing dispose hook does not stop
    // the others or the freeing; the first exception is rethrown at the end. Idempotent.
    void Dispose();

    bool IsStarted() const;

    // ---- resolving ----------------------------------------------------------------------------

    // The one object bound as T in the nearest container (this, then ancestors) that binds T,
    // creating it if needed. Resolve<Container>() gives this container.
    // Throws MissingBinding, AmbiguousBinding (T bound twice there), CircularDependency.
    template <class T>
    T& Resolve();

    // Like Resolve, but nullptr when nothing binds T.
    template <class T>
    T* TryResolve();

    // Every object bound as T: this container's bindings in binding order, then each ancestor's.
    // Empty when nothing binds T.
    template <class T>
    std::vector<T*> ResolveAll();

    // Every object bound as T in this container alone, in binding order.
    template <class T>
    std::vector<T*> ResolveAllLocal();

    // Whether T is bound here or in an ancestor (HasLocalBinding: here).
    template <class T>
    bool HasBinding() const;
    template <class T>
    bool HasLocalBinding() const;

    // ---- building -----------------------------------------------------------------------------

    // Builds a new T that the caller owns: each constructor parameter (then each injected field
    // and inject-method parameter) takes the first unused extra argument of a matching type, and
    // every other parameter is resolved from this container and its ancestors. Every extra
    // argument must be used (a compile error otherwise). An lvalue extra is passed as that very
    // object; an extra matches a reference or pointer parameter of its class or of a base class,
    // and a value parameter of exactly its class.
    template <class T, class... Extra>
    std::unique_ptr<T> Instantiate(Extra&&... extra);

    // Hands an object the caller owns (one Instantiate made, say) to the tree, which frees it
    // with the objects its bindings built, in reverse creation order: before every object that
    // existed when it was handed over, so it may refer to them until it is freed.
    template <class T>
    T& Keep(std::unique_ptr<T> object) {
        return *static_cast<T*>(Own(std::move(object)));
    }

    // Fills an existing object's injected fields, then calls its inject method, matching extra
    // arguments as Instantiate does. The metadata is T's; for an object of a DynamicInjection
    // hierarchy it is the object's own class's (and no extra arguments can be given).
    template <class T, class... Extra>
    void Inject(T& object, Extra&&... extra);

private:
    template <class, class>
    friend class Binding;
    template <class, class>
    friend class InjectedAs;

    template <class T, class... Extra>
    void InjectStatically(T& object, Extra&&... extra);

    Container(std::string name, Container& parent);

    template <class Concrete, class Interfaces, class Selves>
    detail::BindingRecord& AddBinding(bool bindsInterfaces);
    template <class Concrete, class Contracts>
    static void UseDefaultSource(detail::Recipe& recipe, Contracts contracts);
    template <class T>
    void* Own(std::unique_ptr<T> object);
    void SetScope(detail::BindingRecord& record, detail::Scope scope);
    void ChooseSource(detail::BindingRecord& record, detail::Source source, const char* operation);
    void MarkCopyIntoAllChildren(detail::BindingRecord& record);
    detail::BindingRecord& AddRecord(std::shared_ptr<detail::Recipe> recipe, bool isCopy);
    void CopyIntoDescendants(const std::shared_ptr<detail::Recipe>& recipe);
    bool IsDescendantOf(const Container& other) const;

    void* ResolveOne(std::type_index type, const std::string& name, bool required);
    std::vector<void*> ResolveMany(std::type_index type, bool localOnly);
    bool Finds(std::type_index type, bool localOnly) const;
    void* Acquire(detail::BindingRecord& record);
    void Adopt(std::unique_ptr<void, void (*)(void*)> object);

    void CheckInstalling(const char* operation) const;
    void CheckUsable() const;
    std::string Path() const;
    std::string Describe() const;

    std::vector<Container*> Tree();
    void Validate(const std::vector<Container*>& tree) const;
    void* ExistingInstance(detail::BindingRecord& record);
    template <class Hook>
    std::vector<Hook*> Hooks(bool existingOnly);

    std::string name;
    Container* parent = nullptr;
    std::unique_ptr<detail::RootState> ownRoot;  // set on the root only
    detail::RootState* root;
    std::vector<std::unique_ptr<Container>> children;
    std::vector<std::unique_ptr<detail::BindingRecord>> records;
    std::unordered_map<std::type_index, std::vector<detail::ContractRef>> lookup;
};

}  // namespace Platform::DI

#include "platform/di/Binding.h"
#include "platform/di/detail/Build.h"
#include "platform/di/detail/Templates.h"
