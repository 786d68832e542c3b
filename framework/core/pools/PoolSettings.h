#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/Asset.h"

namespace Modules::Pool {

// The rows of objects a pool makes in advance, each a template of class TO and
// a count. Editor data.
template <class TO>
class PoolSettings : public Platform::Asset {
public:
    // One row: make `Count` objects from `Template`.
    struct ContainerTuple {
        TO Template{};
        std::int32_t Count = 0;
    };

    std::vector<ContainerTuple> Tuples;

protected:
    PoolSettings() = default;
};

}  // namespace Modules::Pool
