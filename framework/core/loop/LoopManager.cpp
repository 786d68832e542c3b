#include "framework/core/loop/LoopManager.h"

#include "framework/core/loop/HasFlag.h"
#include "framework/core/loop/LoopExtensions.h"
#include "platform/engine/Time.h"

namespace Modules::Loop {
namespace {

std::int32_t framesCount = 0;
std::uint64_t resetCount = 0;

// Each entry reads the delta time anew: during a fixed step the engine reports
// the fixed step's length. A lambda, not a function, so each read is inlined.
constexpr auto CurrentDeltaTime = [] { return Platform::Time::DeltaTime(); };

}  // namespace

std::int32_t LoopManager::FramesCount() {
    return framesCount;
}

std::uint64_t LoopManager::ResetCount() {
    return resetCount;
}

void LoopManager::Add(IUpdatable& updatable) {
    HasFlag(updatable.updateType())
        .Set(UpdateType::PerFrame, true, [&] { updatables_.Append(updatable); })
        .Set(UpdateType::FixedStep, true, [&] { fixedUpdatables_.Append(updatable); })
        .Set(UpdateType::AfterFrame, true, [&] { lateUpdatables_.Append(updatable); });
}

void LoopManager::Remove(IUpdatable& updatable) {
    HasFlag(updatable.updateType())
        .Set(UpdateType::PerFrame, true, [&] { updatables_.RemoveFirst(updatable); })
        .Set(UpdateType::FixedStep, true, [&] { fixedUpdatables_.RemoveFirst(updatable); })
        .Set(UpdateType::AfterFrame, true, [&] { lateUpdatables_.RemoveFirst(updatable); });
}

void LoopManager::Add(IExecutable& executable) {
    executables_.push_back(&executable);
}

void LoopManager::Execute() {
    // By index, with the size read again after each call: an entry may add others.
    for (std::size_t i = 0; i < executables_.size(); ++i) {
        executables_[i]->Execute();
    }
}

void LoopManager::OnCreated() {
    LoopExtensions::SetLoopManager(this);
}

void LoopManager::OnFixedUpdate() {
    fixedUpdatables_.Run(CurrentDeltaTime);
}

void LoopManager::OnUpdate() {
    updatables_.Run(CurrentDeltaTime);
}

void LoopManager::OnAfterFrame() {
    lateUpdatables_.Run(CurrentDeltaTime);
    ++framesCount;
}

void LoopManager::OnDestroyed() {
    framesCount = 0;
    ++resetCount;
    // Nothing may reach a loop that is gone.
    LoopExtensions::Forget(*this);
}

}  // namespace Modules::Loop
