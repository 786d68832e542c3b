#include "platform/prefs/FileFaults.h"

#include <mutex>
#include <utility>

namespace Platform {
namespace {

struct FaultState {
    std::mutex mutex;
    FileFaults::Rule rule;
};

FaultState& State() {
    static FaultState state;
    return state;
}

}  // namespace

int FileFaults::ForCreate(const std::filesystem::path& path) {
    FaultState& state = State();
    std::lock_guard lock(state.mutex);
    return state.rule ? state.rule(path) : 0;
}

FileFaults::Scoped::Scoped(Rule rule) {
    FaultState& state = State();
    std::lock_guard lock(state.mutex);
    state.rule = std::move(rule);
}

FileFaults::Scoped::~Scoped() {
    FaultState& state = State();
    std::lock_guard lock(state.mutex);
    state.rule = nullptr;
}

}  // namespace Platform
