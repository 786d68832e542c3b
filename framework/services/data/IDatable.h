#pragma once

#include <functional>
#include <string_view>

#include "framework/core/loop/Event.h"
#include "framework/services/data/DataHandle.h"

namespace Modules::Data {

// An object that keeps a saved record of its own. With a GetFromDataAttribute
// on its class and bound in the container, DataFactory loads its record at
// start and saves every record that it raises OnSaved with.
class IDatable {
public:
    // A handler of OnSaved: the save key and the record to save under it.
    using SavedHandler = std::function<void(std::string_view key, const DataHandle& data)>;

    virtual ~IDatable() = default;

    // Adds a handler to OnSaved; the id removes exactly that handler.
    virtual Loop::HandlerId AddOnSaved(SavedHandler handler) = 0;
    // Removes a handler from OnSaved; false when it is not added.
    virtual bool RemoveOnSaved(Loop::HandlerId id) = 0;
    // The record to use when nothing is stored.
    virtual DataHandle DefaultData() const = 0;
    // Receives the loaded record, or the default.
    virtual void OnLoaded(const DataHandle& data) = 0;
};

}  // namespace Modules::Data
