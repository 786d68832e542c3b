/*
 * Ties the container's phases to a component's life and decides, for each phase, whether a failure
 * reaches the caller or stops here.
 */
#include "platform/di/SceneContext.h"

#include <exception>
#include <string>

#include "platform/engine/FrameWork.h"
#include "platform/engine/Log.h"

namespace Platform::DI {

void SceneContext::Install(std::initializer_list<std::reference_wrapper<Installer>> installers) {
    for (Installer& installer : installers) {
        container_.Install(installer);
    }
    // Runs after the whole loop, so an eager object may depend on a binding from a later
    // installer.
    container_.CreateEagerObjects();
}

void SceneContext::OnFirstFrame() {
    // The container's start is the scene's set-up: its failure ends the run.
    try {
        container_.RunInitializeHooks();
    } catch (const SetUpError&) {
        // Passed on unchanged, so its message does not gain the prefix added below.
        throw;
    } catch (const std::exception& error) {
        throw SetUpError(std::string("the container failed to start: ") + error.what());
    }
}

void SceneContext::OnDestroyed() {
    try {
        container_.Dispose();
    } catch (const std::exception& error) {
        Log::Error(std::string("a dispose hook failed: ") + error.what());
    }
}

}  // namespace Platform::DI
