#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Log.h"

namespace Modules::Remote::detail {

// Runs a caller's completion; an error it throws is logged under `owner` and
// goes no further, so it never escapes the main-thread queue.
template <class Completion, class... Args>
void RunCompletion(std::string_view owner, Completion& completion, Args&&... args) {
    if (!completion) {
        return;
    }
    try {
        completion(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string(owner) + ": a completion failed: " + error.what());
    } catch (...) {
        Platform::Log::Error(std::string(owner) + ": a completion failed with an unknown error");
    }
}

}  // namespace Modules::Remote::detail
