/*
 * Turns requests by key into calls on states, with bookkeeping per layer. Open finds the state,
 * applies the list changes its options ask for and then calls the state; OpenLast and CloseLast
 * work on the top of one stack, and OpenPrevious chains them. Closing what is visible leaves the
 * lists untouched, which is what lets OpenLast bring an entry back. State calls may re-enter the
 * manager, so pointers and iterators into its lists need care across them.
 */
#include "framework/ui/states/StatesManager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/loop/HasFlag.h"

namespace Modules::States {
namespace {

// Returns a pointer into the vector, or null for a layer not used yet. The pointer goes stale when
// LayerListOrCreate appends a layer, so it must not be used after a state call that could open
// one.
template <class Layers>
auto* LayerList(Layers& layers, int layer) {
    for (auto& [key, list] : layers) {
        if (key == layer) {
            return &list;
        }
    }
    // decltype does not evaluate front(), so an empty vector is fine here; it only supplies the
    // pointer type, const or not.
    return static_cast<decltype(&layers.front().second)>(nullptr);
}

template <class Layers>
auto& LayerListOrCreate(Layers& layers, int layer) {
    if (auto* existing = LayerList(layers, layer)) {
        return *existing;
    }
    layers.emplace_back(layer, typename Layers::value_type::second_type{});
    return layers.back().second;
}

}  // namespace

StatesManager::StatesManager(std::vector<IStatable*> statables) {
    for (IStatable* state : statables) {
        const auto key = GetKey(*state);
        if (!key) {
            throw StateSetUpError("a state of class " + std::string(typeid(*state).name()) +
                                  " carries no state key");
        }
        // emplace keeps the first state and reports false when the key is already taken.
        if (!states_.emplace(*key, state).second) {
            throw StateSetUpError("two states share the key \"" + *key + "\"");
        }
    }
}

StatesManager& StatesManager::Open(std::shared_ptr<StateArguments> arguments) {
    if (!arguments) {
        throw std::invalid_argument("StatesManager::Open needs state arguments, not null");
    }
    const auto found = states_.find(arguments->key);
    if (found == states_.end()) {
        return *this;
    }
    IStatable& state = *found->second;
    const StateOptions options = arguments->options;
    const int layer = arguments->layer;

    Loop::HasFlag switchOn(options);
    // Value 3 closes what is visible and pushes the state. Value 9 closes, takes the tops off and,
    // lacking AddToStack, puts the state in the layer's set; the old top then gets Close from both
    // helpers.
    switchOn.Set(StateOptions::ClosePrevious, true, [&] { CloseVisible(layer); })
        .Set(StateOptions::RemovePreviousFromStack, true, [&] { ClearPrevious(layer); })
        .Set(StateOptions::AddToStack, true, [&] { AddToStack(layer, state); })
        .Set(StateOptions::AddToStack, false,
             [&] { AddOnce(LayerListOrCreate(nonOrderedStates_, layer), state); })
        .Set(StateOptions::LinkWithLastOnStack, true, [&] {
            // With nothing on the stack there is no entry to link to, so the state opens unlinked.
            if (StateList* stack = StackOf(layer); stack != nullptr && !stack->empty()) {
                AddOnce(linkedStates_[stack->back()], state);
            }
        });
    switchOn.Dispose();
    // Comes last, so a state that calls back into the manager already finds itself in the lists.
    state.Open(std::move(arguments));
    return *this;
}

void StatesManager::Close(const std::shared_ptr<StateArguments>& arguments) {
    if (!arguments) {
        throw std::invalid_argument("StatesManager::Close needs state arguments, not null");
    }
    bool linked = false;
    Loop::HasFlag(arguments->options).Set(StateOptions::LinkWithLastOnStack, true, [&] { linked = true; });
    if (!linked) {
        return;
    }
    StateList* stack = StackOf(arguments->layer);
    if (stack == nullptr || stack->empty()) {
        return;
    }
    IStatable* top = stack->back();
    StateList* links = LinksOf(*top);
    if (links == nullptr) {
        return;
    }
    for (IStatable* linkedState : *links) {
        // A state without a key yields an empty optional, which equals no string. Returning right
        // after the erase matters, because the loop's iterators are invalid by then.
        if (GetKey(*linkedState) == arguments->key) {
            // Unlinked only once closed: a Close that throws leaves the link.
            linkedState->Close();
            std::erase(*links, linkedState);
            top->OnLinkedClosed(arguments);
            return;
        }
    }
}

void StatesManager::OpenLast(int layer) {
    StateList* stack = StackOf(layer);
    if (stack == nullptr || stack->empty()) {
        return;
    }
    IStatable* top = stack->back();
    // Close from the layer the top was last opened on; a top that never got
    // its arguments closes from the layer asked for.
    const auto topArguments = top->Arguments();
    // The two layers can differ: a state pushed on layer 0 and later opened on layer 2 closes only
    // layers 2 and up here, even when layer 0 is asked for.
    CloseVisible(topArguments ? topArguments->layer : layer);
    top->Return();
    if (StateList* links = LinksOf(*top)) {
        const StateList snapshot = *links;
        for (IStatable* linked : snapshot) {
            linked->Return();
        }
    }
}

bool StatesManager::CloseLast(int layer) {
    StateList* stack = StackOf(layer);
    if (stack == nullptr || stack->empty()) {
        return false;
    }
    IStatable* top = stack->back();
    // Popped before any Close, so a re-entering state sees the entry gone and the stack pointer is
    // not needed afterwards.
    stack->pop_back();
    top->Close();
    // The links go only once every linked state is closed: a Close that throws
    // leaves them.
    if (StateList* links = LinksOf(*top)) {
        const StateList linked = *links;
        for (IStatable* state : linked) {
            state->Close();
        }
        // Clearing also drops links that were added to this entry during the Close calls above.
        if (StateList* stillThere = LinksOf(*top)) {
            stillThere->clear();
        }
    }
    return true;
}

void StatesManager::OpenPrevious(int layer) {
    if (CloseLast(layer)) {
        OpenLast(layer);
    }
}

void StatesManager::AddToStack(int layer, IStatable& state) {
    // Duplicates are allowed: a state pushed twice has two entries, and both share one list of
    // links, since links are keyed by the state object.
    LayerListOrCreate(orderedStates_, layer).push_back(&state);
}

// Covers the source layer and those numbered higher: from 1, layers 1 and 2 close while 0 stays. A
// state opened with value 4 over a non-empty stack is in the set and in the links, so one pass can
// call its Close twice.
void StatesManager::CloseVisible(int sourceLayer) {
    // Gather first, call after: the states' Close may reach back into the manager.
    StateList toClose;
    for (const auto& [layer, set] : nonOrderedStates_) {
        if (layer >= sourceLayer) {
            toClose.insert(toClose.end(), set.begin(), set.end());
        }
    }
    for (const auto& [layer, stack] : orderedStates_) {
        if (layer < sourceLayer || stack.empty()) {
            continue;
        }
        IStatable* top = stack.back();
        toClose.push_back(top);
        if (const auto links = linkedStates_.find(top); links != linkedStates_.end()) {
            toClose.insert(toClose.end(), links->second.begin(), links->second.end());
        }
    }
    for (IStatable* state : toClose) {
        state->Close();
    }
}

// Takes one entry off each stack from the source layer up: A, B becomes A. Only the removed tops
// get Close here; set members and links are just forgotten, so closing those relies on
// ClosePrevious.
void StatesManager::ClearPrevious(int sourceLayer) {
    for (auto& [layer, set] : nonOrderedStates_) {
        if (layer >= sourceLayer) {
            set.clear();
        }
    }
    StateList toClose;
    for (auto& [layer, stack] : orderedStates_) {
        if (layer < sourceLayer || stack.empty()) {
            continue;
        }
        IStatable* top = stack.back();
        stack.pop_back();
        if (StateList* links = LinksOf(*top)) {
            links->clear();
        }
        toClose.push_back(top);
    }
    for (IStatable* state : toClose) {
        state->Close();
    }
}

StatesManager::StateList* StatesManager::StackOf(int layer) {
    return LayerList(orderedStates_, layer);
}

StatesManager::StateList* StatesManager::LinksOf(const IStatable& entry) {
    // find rather than operator[], so asking about an entry does not create an empty link list.
    const auto found = linkedStates_.find(&entry);
    return found == linkedStates_.end() ? nullptr : &found->second;
}

void StatesManager::AddOnce(StateList& list, IStatable& state) {
    if (std::find(list.begin(), list.end(), &state) == list.end()) {
        list.push_back(&state);
    }
}

std::vector<IStatable*> StatesManager::Stack(int layer) const {
    for (const auto& [key, stack] : orderedStates_) {
        if (key == layer) {
            return stack;
        }
    }
    // A layer never used reads the same as one that has been emptied.
    return {};
}

std::vector<IStatable*> StatesManager::Set(int layer) const {
    for (const auto& [key, set] : nonOrderedStates_) {
        if (key == layer) {
            return set;
        }
    }
    return {};
}

std::vector<IStatable*> StatesManager::Linked(const IStatable& entry) const {
    const auto found = linkedStates_.find(&entry);
    return found == linkedStates_.end() ? std::vector<IStatable*>{} : found->second;
}

IStatable* StatesManager::Find(const std::string& key) const {
    const auto found = states_.find(key);
    return found == states_.end() ? nullptr : found->second;
}

}  // namespace Modules::States
