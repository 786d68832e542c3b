#pragma once

#include <string_view>

namespace Store {

// Tells of a store entry that cannot be offered, or of a purchase refused, on one
// line. The store goes on without what it names.
void ReportStoreError(std::string_view text);

}  // namespace Store
