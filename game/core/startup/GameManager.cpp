/*
 * Drives the start of the game from component hooks. The first frame launches a coroutine that
 * waits one frame, fills the loop, runs the run-once objects and only then opens the screens, so
 * these open on data already loaded.
 */
#include "game/core/startup/GameManager.h"

#include <cstdint>

#include "framework/core/di/DIManager.h"
#include "framework/core/loop/IExecutable.h"
#include "framework/core/loop/IUpdatable.h"
#include "framework/core/loop/LoopManager.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StatesManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Game {

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kVSyncCount = 0;

}  // namespace

void GameManager::OnCreated() {
    Platform::Application::SetTargetFrameRate(kTargetFrameRate);
    Platform::Application::SetVSyncCount(kVSyncCount);
    Platform::Log::SetEnabled(false);
}

void GameManager::OnFirstFrame() {
    StartUp();
}

Platform::WaitUntil GameManager::WaitFrame() {
    // The frame number is captured by value: asked in frame 5, the condition is false while the
    // count is 5 and true once it reads 6.
    const std::int32_t frame = Platform::Time::FrameCount();
    return Platform::WaitUntil{[frame] { return Platform::Time::FrameCount() != frame; }};
}

Platform::Task GameManager::StartUp() {
    co_await WaitFrame();
    for (Modules::Loop::IExecutable* executable :
         diManager->Resolve<Modules::Loop::IExecutable>(Modules::DI::ResolveType::Binded)) {
        loopManager->Add(*executable);
    }
    for (Modules::Loop::IUpdatable* updatable :
         diManager->Resolve<Modules::Loop::IUpdatable>(Modules::DI::ResolveType::Binded)) {
        loopManager->Add(*updatable);
    }
    loopManager->Execute();
    statesManager
        ->Open(Modules::States::StateArguments("MiningStateController",
                                               Modules::States::StateOptions::AddToStack, 0))
        .Open(Modules::States::StateArguments("HUDStateController",
                                              Modules::States::StateOptions::LinkWithLastOnStack, 0));
}

void GameManager::OnDestroyed() {
    // The pointers are null until injection fills them, so a component destroyed before that has
    // nothing to undo.
    if (diManager == nullptr || loopManager == nullptr) {
        return;
    }
    // Asks for the same updatable list as StartUp, so what was added there is taken out here.
    for (Modules::Loop::IUpdatable* updatable :
         diManager->Resolve<Modules::Loop::IUpdatable>(Modules::DI::ResolveType::Binded)) {
        loopManager->Remove(*updatable);
    }
}

}  // namespace Game
