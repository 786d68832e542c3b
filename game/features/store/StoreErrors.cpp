/*
 * Sends store problems to the error log, marked with a common prefix.
 */
#include "game/features/store/StoreErrors.h"

#include <string>

#include "platform/engine/Log.h"

namespace Store {

void ReportStoreError(std::string_view text) {
    Platform::Log::Error("Store: " + std::string(text));
}

}  // namespace Store
