/*
 * Keeps a tree of containers whose bindings build objects on request, and takes that tree through
 * its life. Bindings are records in the container that made them, found through a lookup by type;
 * the phase, the sequence counter, the creation log and the path of objects under construction sit
 * in one RootState that the whole tree shares. A request climbs from a container towards the root
 * until a lookup answers, then Acquire reuses or builds the object. Start fixes the bindings,
 * validates them, builds the eager objects and runs the initialise hooks; Dispose runs the dispose
 * hooks and frees the log from its back.
 */
#include "platform/di/Container.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/di/SignalBus.h"
#include "platform/engine/Log.h"

namespace Platform::DI {

using detail::BindingRecord;
using detail::Phase;
using detail::Recipe;
using detail::Scope;
using detail::Source;

namespace {

// The texts complete sentences such as "it is running" in the state errors, so a new one has to
// read well after "is".
const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Installing:
            return "installing";
        case Phase::Starting:
            return "starting";
        case Phase::Created:
            return "created, not yet initialised";
        case Phase::Running:
            return "running";
        case Phase::Disposing:
            return "disposing";
        case Phase::Disposed:
            return "disposed";
        case Phase::Failed:
            return "failed to start";
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // warn when a new phase has no case.
    return "unknown";
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

// ---- construction ------------------------------------------------------------------------------

Container::Container(std::string containerName)
    : name(std::move(containerName)), ownRoot(std::make_unique<detail::RootState>()), root(ownRoot.get()) {}

// A child leaves ownRoot null and borrows the parent's state, so a phase change at the root is
// seen at once in the whole tree.
Container::Container(std::string containerName, Container& parentContainer)
    : name(std::move(containerName)), parent(&parentContainer), root(parentContainer.root) {}

// A child has nothing to do here: Dispose throws on a child, and the root has already run it for
// the tree. The root's children are destroyed after this body and, being declared later, before
// ownRoot, so their root pointer stays valid for as long as they live.
Container::~Container() {
    if (parent != nullptr) {
        return;
    }
    // An exception leaving a destructor would terminate the program, so the failure that Dispose
    // rethrows at its end is logged instead.
    try {
        Dispose();
    } catch (const std::exception& error) {
        Log::Error("Platform::DI: a dispose hook of container '" + name + "' failed: " + error.what());
    } catch (...) {
        Log::Error("Platform::DI: a dispose hook of container '" + name + "' failed");
    }
}

// ---- the tree ---------------------------------------------------------------------------------

Container& Container::CreateChild(std::string childName) {
    CheckInstalling("create a child container");
    // The constructor is private, out of reach for std::make_unique, hence the plain new.
    auto child = std::unique_ptr<Container>(new Container(std::move(childName), *this));
    Container& created = *child;
    children.push_back(std::move(child));

    // Only originals are collected, since this walk visits the ancestors too. With a marked
    // binding in the root and its copy in this container, a new grandchild would otherwise get the
    // binding twice, and resolving it there would be ambiguous.
    std::vector<BindingRecord*> copied;
    for (Container* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent) {
        for (const auto& record : ancestor->records) {
            if (!record->isCopy && record->recipe->copyIntoChildren) {
                copied.push_back(record.get());
            }
        }
    }
    // The walk goes from the nearest ancestor upwards, while lists follow binding order. If this
    // container bound a record with sequence 7 and the root one with sequence 4, the child
    // receives 4 first, then 7.
    std::sort(copied.begin(), copied.end(),
              [](const BindingRecord* a, const BindingRecord* b) { return a->sequence < b->sequence; });
    for (BindingRecord* record : copied) {
        // The copy shares the recipe, so scope or eagerness set later on the original holds for it
        // too; its instances are its own, and it gets a fresh sequence number.
        created.AddRecord(record->recipe, true);
    }
    return created;
}

// Strict: a container is not a descendant of itself, because the walk starts at the parent.
bool Container::IsDescendantOf(const Container& other) const {
    for (const Container* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == &other) {
            return true;
        }
    }
    return false;
}

// The list grows while it is walked, hence the index instead of iterators. For a root with
// children A and B, where A has child A1, it goes from root to root, A, B and then to root, A, A1,
// B.
std::vector<Container*> Container::Tree() {
    std::vector<Container*> tree{this};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        // Pre-order: a container, then its children's subtrees in creation order.
        std::vector<Container*> below;
        for (const auto& child : tree[i]->children) {
            below.push_back(child.get());
        }
        tree.insert(tree.begin() + static_cast<std::ptrdiff_t>(i) + 1, below.begin(), below.end());
    }
    return tree;
}

// ---- binding ----------------------------------------------------------------------------------

BindingRecord& Container::AddRecord(std::shared_ptr<Recipe> recipe, bool isCopy) {
    CheckInstalling("bind");
    auto record = std::make_unique<BindingRecord>();
    record->recipe = std::move(recipe);
    record->owner = this;
    // The counter belongs to the root, so sequence numbers order bindings across containers, which
    // eager creation relies on.
    record->sequence = root->nextSequence++;
    record->isCopy = isCopy;
    // The record lives on the heap, so this reference and the pointers kept in lookup stay valid
    // when the records vector grows.
    BindingRecord& added = *record;
    records.push_back(std::move(record));
    for (std::size_t i = 0; i < added.recipe->contracts.size(); ++i) {
        // One entry per contract, all pointing at the same record: that is how several interfaces
        // share one object.
        lookup[added.recipe->contracts[i].type].push_back(detail::ContractRef{&added, i});
    }
    return added;
}

// Adds to the children that exist now; CreateChild serves later ones by reading the recipe's
// copyIntoChildren flag.
void Container::CopyIntoDescendants(const std::shared_ptr<Recipe>& recipe) {
    for (const auto& child : children) {
        child->AddRecord(recipe, true);
        child->CopyIntoDescendants(recipe);
    }
}

void Container::SetScope(BindingRecord& record, Scope scope) {
    CheckInstalling("set the scope of a binding");
    Recipe& recipe = *record.recipe;
    // Repeating the same scope is accepted; only a change from one scope to the other throws.
    if (recipe.scope != Scope::Unset && recipe.scope != scope) {
        throw BindingError("Platform::DI: the binding of " + Quoted(*recipe.concreteName) + " in container " +
                           Describe() + " is given both AsSingle() and AsTransient()" +
                           (recipe.source == Source::Instance ? " (FromInstance is single)" : ""));
    }
    recipe.scope = scope;
}

void Container::ChooseSource(BindingRecord& record, Source source, const char* operation) {
    CheckInstalling("choose the source of a binding");
    Recipe& recipe = *record.recipe;
    if (recipe.sourceChosen) {
        throw BindingError("Platform::DI: the binding of " + Quoted(*recipe.concreteName) + " in container " +
                           Describe() + " has a source already; " + operation + " would be a second one");
    }
    // MarkCopyIntoAllChildren makes the opposite check, so the clash is caught whichever of the
    // two calls comes first.
    if (source == Source::FromContainer && recipe.copyIntoChildren) {
        throw BindingError("Platform::DI: the binding of " + Quoted(*recipe.concreteName) + " in container " +
                           Describe() +
                           " is copied into every child and cannot take its object from a container");
    }
    recipe.source = source;
    recipe.sourceChosen = true;
}

void Container::MarkCopyIntoAllChildren(BindingRecord& record) {
    CheckInstalling("copy a binding into child containers");
    Recipe& recipe = *record.recipe;
    if (recipe.source == Source::FromContainer) {
        throw BindingError("Platform::DI: the binding of " + Quoted(*recipe.concreteName) + " in container " +
                           Describe() +
                           " takes its object from a container and cannot be copied into every child");
    }
    // A second call must stop here, or every descendant would receive another copy and resolving
    // the type there would become ambiguous.
    if (recipe.copyIntoChildren) {
        return;
    }
    recipe.copyIntoChildren = true;
    CopyIntoDescendants(record.recipe);
}

void Container::InstallSignalBus() {
    // Not copied into children: they reach the bus through the parent walk. Installing it twice in
    // one container makes Resolve<SignalBus>() ambiguous there.
    Bind<SignalBus>().AsSingle();
}

Container& Container::Install(Installer& installer) {
    CheckInstalling("install");
    installer.InstallBindings(*this);
    return *this;
}

// ---- resolving --------------------------------------------------------------------------------

void* Container::ResolveOne(std::type_index type, const std::string& typeName, bool required) {
    CheckUsable();
    for (Container* container = this; container != nullptr; container = container->parent) {
        auto position = container->lookup.find(type);
        if (position == container->lookup.end() || position->second.empty()) {
            continue;
        }
        // The nearest container with a binding decides alone. Two bindings here are ambiguous even
        // if the parent has exactly one, and one binding here hides any number further up.
        const std::vector<detail::ContractRef>& bound = position->second;
        if (bound.size() > 1) {
            std::string classes;
            for (const detail::ContractRef& ref : bound) {
                classes += (classes.empty() ? "" : ", ") + Quoted(*ref.record->recipe->concreteName);
            }
            throw AmbiguousBinding("Platform::DI: " + Quoted(typeName) + " is bound " +
                                   std::to_string(bound.size()) + " times in container " +
                                   container->Describe() + " (to " + classes +
                                   "), so no single object answers it; bind it once or take every one as "
                                   "std::vector<" +
                                   typeName + "*>" + Path());
        }
        // Taken by value because building may bind while the tree is still installing, which can
        // reallocate this vector. The record it points to does not move.
        const detail::ContractRef ref = bound.front();
        void* concrete = Acquire(*ref.record);
        // Instances are stored as pointers to the concrete class. With several bases a contract's
        // part can lie at another address, so the contract's own cast has to convert the pointer.
        return ref.record->recipe->contracts[ref.contract].cast(concrete);
    }
    if (!required) {
        return nullptr;
    }
    throw MissingBinding("Platform::DI: " + Quoted(typeName) + " is not bound in container " + Describe() +
                         Path());
}

std::vector<void*> Container::ResolveMany(std::type_index type, bool localOnly) {
    CheckUsable();
    std::vector<void*> objects;
    // With localOnly the loop ends after one round. Nearer bindings do not hide those of ancestors
    // here, unlike in ResolveOne.
    for (Container* container = this; container != nullptr;
         container = localOnly ? nullptr : container->parent) {
        auto position = container->lookup.find(type);
        if (position == container->lookup.end()) {
            continue;
        }
        const std::vector<detail::ContractRef> bound = position->second;  // a copy: building may bind
        for (const detail::ContractRef& ref : bound) {
            objects.push_back(ref.record->recipe->contracts[ref.contract].cast(Acquire(*ref.record)));
        }
    }
    return objects;
}

// Looks without building anything and without checking the phase, so a true result does not
// promise that resolving will succeed.
bool Container::Finds(std::type_index type, bool localOnly) const {
    for (const Container* container = this; container != nullptr;
         container = localOnly ? nullptr : container->parent) {
        auto position = container->lookup.find(type);
        if (position != container->lookup.end() && !position->second.empty()) {
            return true;
        }
    }
    return false;
}

void* Container::Acquire(BindingRecord& record) {
    Recipe& recipe = *record.recipe;
    // Transient records also fill instances, so that their hooks can be found, but they are never
    // answered from there.
    if (recipe.scope == Scope::Single && !record.instances.empty()) {
        return record.instances.front();
    }
    // Building uses the container that holds the binding, not the one that asked. A single bound
    // in the root and requested through a child therefore gets its dependencies from the root and
    // cannot see the child's bindings.
    Container& owner = *record.owner;
    // Validate makes this check and the next one as well, but only at start; objects may be
    // resolved earlier, during installation.
    if (recipe.scope == Scope::Unset) {
        throw BindingError("Platform::DI: the binding of " + Quoted(*recipe.concreteName) + " in container " +
                           owner.Describe() + " has no scope; finish it with AsSingle() or AsTransient()" +
                           Path());
    }
    if (recipe.unbuildable != nullptr && recipe.source == Source::New) {
        throw BindingError("Platform::DI: the binding in container " + owner.Describe() + " cannot build " +
                           Quoted(*recipe.concreteName) + ": " + recipe.unbuildable + Path());
    }
    // Being asked for a record while it is still being built means that it needs itself. If A
    // needs B and B needs A, the path holds A and B, and the message reads 'A' -> 'B' -> 'A'. The
    // flag is per record, so transient bindings, which would otherwise recurse without end, are
    // caught too.
    if (record.constructing) {
        std::string cycle;
        for (const std::string* step : root->path) {
            cycle += Quoted(*step) + " -> ";
        }
        throw CircularDependency("Platform::DI: circular dependency: " + cycle +
                                 Quoted(*recipe.concreteName));
    }
    record.constructing = true;
    // Clears the flag on an exception as well; otherwise a later request for the same record would
    // report a cycle that does not exist.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{record.constructing};

    void* object = nullptr;
    // Only sources that build an object enter the path. A FromContainer binding passes the request
    // to the source container, whose own binding adds the name, so adding it here would list the
    // class twice.
    if (recipe.source == Source::New || recipe.source == Source::Component) {
        detail::PathGuard guard(*root, *recipe.concreteName);
        object = recipe.create(owner);
    } else {
        object = recipe.create(owner);
    }
    // Recorded only after create succeeds: a failed build leaves no instance, and a later request
    // tries again.
    record.instances.push_back(object);
    return object;
}

void Container::Adopt(std::unique_ptr<void, void (*)(void*)> object) {
    // The order of these calls is the order of the log, and Dispose frees from its end.
    root->created.push_back(std::move(object));
}

// Finds a record's object without ever building one, so that collecting dispose hooks creates
// nothing during teardown. Returns null when there is none.
void* Container::ExistingInstance(BindingRecord& record) {
    if (!record.instances.empty()) {
        return record.instances.front();
    }
    const Recipe& recipe = *record.recipe;
    if (recipe.source != Source::FromContainer || recipe.scope != Scope::Single) {
        return nullptr;
    }
    // The object may exist in the source container although this binding never handed it out.
    for (Container* container = recipe.sourceContainer; container != nullptr; container = container->parent) {
        auto position = container->lookup.find(recipe.concreteType);
        if (position == container->lookup.end() || position->second.empty()) {
            continue;
        }
        if (position->second.size() != 1) {
            return nullptr;
        }
        const detail::ContractRef ref = position->second.front();
        void* concrete = ExistingInstance(*ref.record);
        if (concrete == nullptr) {
            return nullptr;
        }
        void* object = ref.record->recipe->contracts[ref.contract].cast(concrete);
        // Remembered under this binding too, so the next request finds it at once.
        record.instances.push_back(object);
        return object;
    }
    return nullptr;
}

// ---- life -------------------------------------------------------------------------------------

bool Container::IsStarted() const {
    // True for the whole tree at once, and still false while the initialise hooks are running.
    return root->phase == Phase::Running;
}

void Container::Start() {
    CreateEagerObjects();
    RunInitializeHooks();
}

void Container::CreateEagerObjects() {
    if (parent != nullptr) {
        throw ContainerStateError("Platform::DI: start the root container; " + Describe() +
                                  " is a child container");
    }
    if (root->phase != Phase::Installing) {
        throw ContainerStateError("Platform::DI: container " + Quoted(name) + " cannot start: it is " +
                                  PhaseName(root->phase));
    }
    // Leaving the installing phase first makes later binding calls throw, so the records cannot
    // change while they are validated and the eager objects are built.
    root->phase = Phase::Starting;
    try {
        const std::vector<Container*> tree = Tree();
        Validate(tree);

        std::vector<BindingRecord*> eager;
        for (Container* container : tree) {
            for (const auto& record : container->records) {
                if (record->recipe->eager) {
                    eager.push_back(record.get());
                }
            }
        }
        // Tree order groups records by container, but creation follows binding order. If the root
        // binds X, a child binds Y and the root then binds Z, the collected X, Z, Y becomes X, Y,
        // Z.
        std::sort(eager.begin(), eager.end(),
                  [](const BindingRecord* a, const BindingRecord* b) { return a->sequence < b->sequence; });
        for (BindingRecord* record : eager) {
            // An eager single that an earlier object already needed exists by now and is simply
            // returned.
            record->owner->Acquire(*record);
        }
    } catch (...) {
        // Failed is final: neither start step accepts it, while Dispose still frees what was built
        // and skips the hooks.
        root->phase = Phase::Failed;
        throw;
    }
    root->phase = Phase::Created;
}

void Container::RunInitializeHooks() {
    if (parent != nullptr) {
        throw ContainerStateError("Platform::DI: initialise the root container; " + Describe() +
                                  " is a child container");
    }
    if (root->phase != Phase::Created) {
        throw ContainerStateError("Platform::DI: container " + Quoted(name) +
                                  " cannot run its initialise hooks: it is " + PhaseName(root->phase));
    }
    root->phase = Phase::Starting;
    try {
        // The whole list is gathered before the first Initialize. Gathering builds objects that
        // are not eager as well, so every hook starts with all listed objects constructed.
        const std::vector<IInitializable*> hooks = Hooks<IInitializable>(false);
        for (IInitializable* hook : hooks) {
            hook->Initialize();
        }
    } catch (...) {
        root->phase = Phase::Failed;
        throw;
    }
    root->phase = Phase::Running;
}

void Container::Dispose() {
    if (parent != nullptr) {
        throw ContainerStateError("Platform::DI: dispose the root container; " + Describe() +
                                  " is a child container");
    }
    // Also covers a dispose hook that calls Dispose itself: the nested call returns and the outer
    // one carries on.
    if (root->phase == Phase::Disposed || root->phase == Phase::Disposing) {
        return;
    }
    std::exception_ptr failure;
    // Hooks run only after a complete start; a tree in any other phase goes straight to freeing.
    if (root->phase == Phase::Running) {
        root->phase = Phase::Disposing;
        std::vector<IDisposable*> hooks;
        try {
            hooks = Hooks<IDisposable>(true);
        } catch (...) {
            // The hook list stays empty in this case, but the owned objects are still freed below.
            failure = std::current_exception();
        }
        for (IDisposable* hook : hooks) {
            try {
                hook->Dispose();
            } catch (...) {
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    }
    // Set before freeing, so an object that resolves in its destructor gets a ContainerStateError
    // rather than a pointer to something already freed.
    root->phase = Phase::Disposed;
    // Clearing the vector would not guarantee reverse order. Each object leaves the log before it
    // is destroyed, so the vector is in a consistent state while the destructor runs.
    while (!root->created.empty()) {
        auto last = std::move(root->created.back());
        root->created.pop_back();
        last.reset();
    }
    for (Container* container : Tree()) {
        for (const auto& record : container->records) {
            // The pointers may refer to freed objects now. Components and given instances are
            // merely forgotten here, as the tree does not own them.
            record->instances.clear();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Collects hook objects container by container in tree order, and in binding order within each.
// Only bindings that have Hook among their contracts are found; merely deriving from it is not
// enough.
template <class Hook>
std::vector<Hook*> Container::Hooks(bool existingOnly) {
    std::vector<Hook*> hooks;
    std::unordered_set<const void*> seen;
    for (Container* container : Tree()) {
        auto position = container->lookup.find(typeid(Hook));
        if (position == container->lookup.end()) {
            continue;
        }
        const std::vector<detail::ContractRef> bound = position->second;
        for (const detail::ContractRef& ref : bound) {
            std::vector<void*> objects;
            if (!existingOnly) {
                objects.push_back(container->Acquire(*ref.record));
                // Acquire has just added a new instance, and those made earlier need their hook
                // too. With two existing instances, all three are listed.
                if (ref.record->recipe->scope == Scope::Transient) {
                    objects = ref.record->instances;
                }
            } else if (ref.record->recipe->scope == Scope::Transient) {
                objects = ref.record->instances;
            } else if (void* existing = container->ExistingInstance(*ref.record)) {
                objects.push_back(existing);
            }
            for (void* object : objects) {
                Hook* hook = static_cast<Hook*>(ref.record->recipe->contracts[ref.contract].cast(object));
                // Casting to void gives the address of the complete object, so one object reached
                // through two bindings or two base classes counts once and keeps its first place.
                if (seen.insert(dynamic_cast<const void*>(hook)).second) {
                    hooks.push_back(hook);
                }
            }
        }
    }
    return hooks;
}

void Container::Validate(const std::vector<Container*>& tree) const {
    struct InterfaceContract {
        const std::string* name;
        bool (*catches)(void (*)());
    };
    // Holds the interfaces in the order first met, because iterating the unordered map could
    // change which error is reported first.
    std::vector<std::type_index> order;
    std::unordered_map<std::type_index, InterfaceContract> interfaces;
    std::unordered_set<const Recipe*> checked;

    for (Container* container : tree) {
        for (const auto& record : container->records) {
            const Recipe& recipe = *record->recipe;
            // Copies share their recipe with the original, so one check covers them all.
            if (!checked.insert(&recipe).second) {
                continue;
            }
            const std::string where =
                "the binding of " + Quoted(*recipe.concreteName) + " in container " + container->Describe();
            if (recipe.scope == Scope::Unset) {
                throw BindingError("Platform::DI: " + where +
                                   " has no scope; finish it with AsSingle() or AsTransient()");
            }
            if (recipe.unbuildable != nullptr && recipe.source == Source::New) {
                throw BindingError("Platform::DI: " + where +
                                   " cannot build the class: " + recipe.unbuildable);
            }
            for (const detail::Contract& contract : recipe.contracts) {
                // A null cast marks a contract that the concrete class cannot be converted to;
                // resolving through it would call a null function pointer.
                if (contract.cast == nullptr) {
                    throw BindingError("Platform::DI: " + where + " is bound as " + Quoted(*contract.name) +
                                       ", which it does not derive from; name a class with To<U>()");
                }
                // Only contracts that come from an interface list are collected; an interface
                // named directly in Bind puts no demand on other classes.
                if (contract.fromInterfaces &&
                    interfaces.try_emplace(contract.type, InterfaceContract{contract.name, contract.catches})
                        .second) {
                    order.push_back(contract.type);
                }
            }
        }
    }

    // A class bound by its interfaces must list every interface it has that other bindings use;
    // otherwise it would silently be missing from that interface's lists (and hooks).
    checked.clear();
    // Needs a second pass, since a class bound early may lack an interface that appears only in a
    // later binding. If A lists an interface and B derives from it without listing it, the start
    // fails and names B, whichever was bound first.
    for (Container* container : tree) {
        for (const auto& record : container->records) {
            const Recipe& recipe = *record->recipe;
            if (!recipe.bindsInterfaces || !checked.insert(&recipe).second) {
                continue;
            }
            for (const std::type_index& type : order) {
                const bool listed = std::any_of(
                    recipe.contracts.begin(), recipe.contracts.end(),
                    [&](const detail::Contract& c) { return c.fromInterfaces && c.type == type; });
                const InterfaceContract& contract = interfaces.at(type);
                // Here catches tells whether the class derives from an interface that its own
                // binding does not mention.
                if (!listed && contract.catches(recipe.thrower)) {
                    throw BindingError(
                        "Platform::DI: " + Quoted(*recipe.concreteName) +
                        " is bound by its interfaces in container " + container->Describe() +
                        " and derives from " + Quoted(*contract.name) +
                        ", which other classes are bound under, but its Interfaces do not list it; "
                        "add it to `using Interfaces = Platform::DI::Types<...>`");
                }
            }
        }
    }
}

// ---- messages and checks ----------------------------------------------------------------------

void Container::CheckInstalling(const char* operation) const {
    if (root->phase != Phase::Installing) {
        throw ContainerStateError(std::string("Platform::DI: cannot ") + operation + " in container " +
                                  Describe() + ": the container tree is " + PhaseName(root->phase) +
                                  "; bindings and children are made before Start");
    }
}

// Disposing is still allowed, so dispose hooks can resolve objects; only the freeing phase and
// what follows are refused.
void Container::CheckUsable() const {
    if (root->phase == Phase::Disposed) {
        throw ContainerStateError("Platform::DI: container " + Describe() + " is disposed");
    }
}

// Lists the nearest ancestor first: 'shop' inside 'game' inside 'root' gives 'shop' (ancestors:
// 'game' 'root').
std::string Container::Describe() const {
    std::string text = Quoted(name);
    if (parent != nullptr) {
        text += " (ancestors:";
        for (const Container* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent) {
            text += " " + Quoted(ancestor->name);
        }
        text += ")";
    }
    return text;
}

// Empty when nothing is being built, so callers append it unconditionally. Otherwise it runs from
// the object requested first to the innermost one, as in "; needed while building 'A' -> 'B'".
std::string Container::Path() const {
    if (root->path.empty()) {
        return "";
    }
    std::string text = "; needed while building ";
    for (std::size_t i = 0; i < root->path.size(); ++i) {
        text += (i == 0 ? "" : " -> ") + Quoted(*root->path[i]);
    }
    return text;
}

}  // namespace Platform::DI
