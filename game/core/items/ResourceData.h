#pragma once

#include <tuple>

#include "framework/core/common/Key.h"
#include "framework/core/common/Resource.h"
#include "platform/serialization/Field.h"

namespace Items::Currency::Data {

// An amount of one capped resource with its cap. Stored as
// {"key": {"id", "value"}, "amount": {"value", "max"}}.
struct ResourceData {
    Modules::Common::Key key;
    Modules::Common::Resource<float> amount;  // `value` the current amount, `max` the cap.

    ResourceData() = default;
    ResourceData(Modules::Common::Key resource, Modules::Common::Resource<float> resourceAmount)
        : key(resource), amount(resourceAmount) {}

    friend bool operator==(const ResourceData&, const ResourceData&) = default;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"key", &ResourceData::key}, Field{"amount", &ResourceData::amount}};
    }
};

}  // namespace Items::Currency::Data
