#pragma once

// The container's inner records: what a binding statement says (Recipe, shared by the copies of
// a binding that is copied into child containers) and what one container holds for it
// (BindingRecord: its instances and its place in the binding order).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Platform::DI {
class Container;
}

namespace Platform::DI::detail {

enum class Scope { Unset, Single, Transient };
enum class Source { New, Component, FromContainer, Instance };

// One type a binding is reachable under.
struct Contract {
    std::type_index type;
    const std::string* name;
    void* (*cast)(void* concrete);       // the concrete object's address as this type
    bool (*catches)(void (*thrower)());  // whether a thrown pointer converts to a pointer to this type
    bool fromInterfaces;                 // bound because the class lists it among its Interfaces
};

struct Recipe {
    std::type_index concreteType = typeid(void);
    const std::string* concreteName = nullptr;
    std::vector<Contract> contracts;
    void (*thrower)() = nullptr;  // throws a null pointer to the concrete class

    // Makes one instance for the container that holds the binding; returns its concrete address.
    std::function<void*(Container& owner)> create;
    const char* unbuildable = nullptr;  // why the default source cannot build the class, if so
    Source source = Source::New;
    bool sourceChosen = false;
    Container* sourceContainer = nullptr;

    Scope scope = Scope::Unset;
    bool eager = false;
    bool copyIntoChildren = false;
    bool bindsInterfaces = false;
};

struct BindingRecord {
    std::shared_ptr<Recipe> recipe;
    Container* owner = nullptr;
    std::uint64_t sequence = 0;  // place in the binding order of the whole tree
    bool isCopy = false;         // made by copying an ancestor's binding
    std::vector<void*> instances;
    bool constructing = false;
};

struct ContractRef {
    BindingRecord* record;
    std::size_t contract;
};

enum class Phase { Installing, Starting, Created, Running, Disposing, Disposed, Failed };

// State shared by a root container and all its descendants.
struct RootState {
    Phase phase = Phase::Installing;
    std::uint64_t nextSequence = 0;
    // Every object the tree made and owns, in creation order (freed in reverse).
    std::vector<std::unique_ptr<void, void (*)(void*)>> created;
    // The classes being built right now, outermost first (for error messages).
    std::vector<const std::string*> path;
};

template <class Concrete, class ContractType>
void* CastTo(void* concrete) {
    return static_cast<ContractType*>(static_cast<Concrete*>(concrete));
}

template <class T>
void ThrowNullPointer() {
    throw static_cast<T*>(nullptr);
}

template <class T>
bool Catches(void (*thrower)()) {
    try {
        thrower();
    } catch (T*) {
        return true;
    } catch (...) {
    }
    return false;
}

template <class T>
void Delete(void* object) {
    delete static_cast<T*>(object);
}

// Keeps the name of a class being built on the path while it is built.
class PathGuard {
public:
    PathGuard(RootState& state, const std::string& name) : root(&state) { state.path.push_back(&name); }
    ~PathGuard() { root->path.pop_back(); }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    RootState* root;
};

}  // namespace Platform::DI::detail
