#pragma once

#include <string_view>

#include "framework/services/data/DataHandle.h"
#include "platform/core/Event.h"

namespace Modules::Data {

// An object that keeps a saved record of its own. With a GetFromDataAttribute
// on its class and bound in the container, DataFactory loads its record at
// start and saves every record that it raises OnSaved with.
class IDatable {
public:
    virtual ~IDatable() = default;

    // Raised with the save key and the record to save under it. A handler is
    // added by connecting to it and removed when its connection goes.
    virtual Platform::Sink<std::string_view, const DataHandle&> OnSaved() = 0;
    // The record to use when nothing is stored.
    virtual DataHandle DefaultData() const = 0;
    // Receives the loaded record, or the default.
    virtual void OnLoaded(const DataHandle& data) = 0;
};

}  // namespace Modules::Data
