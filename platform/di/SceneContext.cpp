#include "platform/di/SceneContext.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace Platform::DI {

void SceneContext::Install(std::initializer_list<std::reference_wrapper<Installer>> installers) {
    for (Installer& installer : installers) {
        container_.Install(installer);
    }
    container_.CreateEagerObjects();
}

void SceneContext::OnFirstFrame() {
    container_.RunInitializeHooks();
}

void SceneContext::OnDestroyed() {
    try {
        container_.Dispose();
    } catch (const std::exception& error) {
        Log::Error(std::string("a dispose hook failed: ") + error.what());
    }
}

}  // namespace Platform::DI
