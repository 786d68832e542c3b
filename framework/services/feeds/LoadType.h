#pragma once

#include <cstdint>

namespace Modules::Remote {

// Where a sheet comes from.
enum class LoadType : std::int32_t { None = 0, Remote = 1, Csv = 2 };

}  // namespace Modules::Remote
