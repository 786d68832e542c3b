#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateArguments.h"
#include "platform/di/Types.h"

namespace Modules::States {

// A state without a key, or two states with one key: a broken set-up.
class StateSetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Opens and closes the application's states by key. Per layer it keeps a stack
// (the way back), a set of states shown beside the stack, and links from stack
// entries to states opened alongside them. It knows nothing of windows.
//
// Every walk over its own lists calls the states over a copy, so a state that
// opens or closes states from its Open, Close or Return cannot break the walk.
// When a state's call throws, the error goes on to the caller and the
// bookkeeping done before that call (a push, a pop, a set entry, a link) stays.
class StatesManager {
public:
    using Dependencies = Platform::DI::Types<std::vector<IStatable*>>;

    // Indexes the states by their keys; throws StateSetUpError on a state without
    // a key or a key taken twice.
    explicit StatesManager(std::vector<IStatable*> statables);

    // Opens the state named by `arguments.key` as its options say; an unknown key
    // does nothing. Returns this manager so calls chain. Null arguments throw
    // std::invalid_argument.
    StatesManager& Open(std::shared_ptr<StateArguments> arguments);
    template <class Arguments>
    requires std::is_base_of_v<StateArguments, Arguments> StatesManager& Open(Arguments arguments) {
        return Open(std::make_shared<Arguments>(std::move(arguments)));
    }

    // With LinkWithLastOnStack: closes the first state linked to the top of the
    // layer's stack whose key is `arguments.key`, unlinks it and tells the top.
    // Null arguments throw std::invalid_argument.
    void Close(const std::shared_ptr<StateArguments>& arguments);

    // Shows the top of the layer's stack again (with the states linked to it).
    void OpenLast(int layer = 0);

    // Takes the top off the layer's stack and closes it and its linked states.
    // False when the stack was empty.
    bool CloseLast(int layer = 0);

    // Goes back one entry: CloseLast, then OpenLast when something was taken off.
    void OpenPrevious(int layer = 0);

    // Read-only views for callers and tests.
    std::vector<IStatable*> Stack(int layer = 0) const;
    std::vector<IStatable*> Set(int layer = 0) const;
    std::vector<IStatable*> Linked(const IStatable& entry) const;
    IStatable* Find(const std::string& key) const;

private:
    using StateList = std::vector<IStatable*>;  // states are owned by the container

    void AddToStack(int layer, IStatable& state);
    void CloseVisible(int sourceLayer);
    void ClearPrevious(int sourceLayer);
    StateList* StackOf(int layer);
    StateList* LinksOf(const IStatable& entry);
    static void AddOnce(StateList& list, IStatable& state);

    // Layers in the order they were first used.
    std::vector<std::pair<int, StateList>> nonOrderedStates_;
    std::vector<std::pair<int, StateList>> orderedStates_;
    std::map<const IStatable*, StateList> linkedStates_;
    std::map<std::string, IStatable*, std::less<>> states_;
};

}  // namespace Modules::States
