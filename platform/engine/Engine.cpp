/*
 * Runs the game one frame at a time and keeps track of which engine the static accessors talk to.
 * Step advances the clock, then drives the scene, the waiting coroutines, the queue and the frame
 * hooks in a fixed order. Awaiting NextFrame or WaitUntil stores a coroutine handle in the current
 * engine, and a later Step resumes or destroys it. A coroutine's exception is stored when it
 * escapes and rethrown at the end of Step.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/di/TypeName.h"
#include "platform/engine/FrameWork.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace Platform {

// Points into the current engine's own clock, so it must be changed before that engine goes away;
// MakeCurrent keeps it in step with `current`.
const FrameClock* detail::currentClock = nullptr;

namespace {

// Every live engine, oldest first; the last one is the current engine.
std::vector<Engine*>& LiveEngines() {
    // Built on first use, so even an engine with static storage finds the list ready, and the list
    // outlives that engine.
    static std::vector<Engine*> engines;
    return engines;
}

Engine* current = nullptr;

// Makes `engine` the current one (null: none), for Engine::Current and Time.
void MakeCurrent(Engine* engine) {
    current = engine;
    detail::currentClock = engine != nullptr ? &engine->clock() : nullptr;
}

// A frame runs at most this many fixed steps, so a long hitch cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

// The scene is built before the body runs, so while it is being constructed this engine is not yet
// the current one.
Engine::Engine() : scene_(std::make_unique<Scene>()) {
    LiveEngines().push_back(this);
    MakeCurrent(this);
}

Engine::~Engine() {
    // The scene goes first, while this engine is still listed and its clock, queue and waits still
    // work for OnDestroyed hooks.
    scene_.reset();
    for (auto& wait : waits_) {
        // A coroutine handle does not own its frame, so dropping the wait without this call would
        // leak the frame and everything it holds.
        wait.handle.destroy();
    }
    waits_.clear();
    std::erase(LiveEngines(), this);
    // With engines A, B and C, destroying B leaves C current; destroying C after that makes A
    // current.
    MakeCurrent(LiveEngines().empty() ? nullptr : LiveEngines().back());
}

Engine& Engine::Current() {
    if (current == nullptr) {
        throw std::logic_error("no engine exists");
    }
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

Scene& Engine::LoadNewScene(std::string name) {
    // Emptied first so that the old scene is fully torn down before the new one is built;
    // assignment alone would build the new one first. Hooks, waits and queued work stay with the
    // engine.
    scene_.reset();
    scene_ = std::make_unique<Scene>(std::move(name));
    return *scene_;
}

void Engine::Step(float seconds) {
    seconds = std::max(seconds, 0.0f);
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = seconds;
    // The cap applies before the scale: 0.5 s measured with a maximum of 0.1 and a scale of 2
    // gives 0.2, while the unscaled delta stays 0.5. A negative scale counts as 0, so game time
    // never runs backwards.
    clock_.deltaTime = std::min(seconds, clock_.maximumDeltaTime) * std::max(clock_.timeScale, 0.0f);
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += seconds;

    scene_->RunFirstFrameCalls();
    ResumeWaits();
    queue_.Drain();

    // A fixed step of zero or less switches fixed updates off; subtracting it would never use up
    // the accumulated time.
    if (clock_.fixedDeltaTime > 0.0f) {
        fixedAccumulator_ += clock_.deltaTime;
        const float frameDelta = clock_.deltaTime;
        int steps = 0;
        // Time short of a whole step carries over: with a step of 0.02 and 0.05 accumulated, two
        // steps run and about 0.01 waits for the next frame.
        while (fixedAccumulator_ >= clock_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
            fixedAccumulator_ -= clock_.fixedDeltaTime;
            ++steps;
            clock_.inFixedStep = true;
            // Code that reads the delta during a fixed update sees the step's length; the frame's
            // own delta is put back before anything else runs.
            clock_.deltaTime = clock_.fixedDeltaTime;
            scene_->RunFixedUpdate();
            clock_.inFixedStep = false;
            clock_.deltaTime = frameDelta;
        }
        // Reaching the limit drops the whole remainder. With a step of 0.02 and 0.33 accumulated,
        // eight steps use 0.16 and the other 0.17 is forgotten instead of burdening later frames.
        if (steps == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;
        }
    }

    RunHooks(FramePhase::Input);
    scene_->RunUpdate();
    RunHooks(FramePhase::Tweens);
    scene_->RunAfterFrame();
    scene_->DestroyPending();
    // A coroutine's failure is a failed start-up: it leaves the frame once the
    // frame's work is done.
    RaiseCoroutineFailure();
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void(float, float)> hook) {
    const HookId id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Walks by index and reads the size again each time because a hook may add another, which can
    // reallocate the vector. One added for the same phase still runs in this pass.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase == phase) {
            auto run = hooks_[i].run;  // a hook may remove itself
            RunFrameWork(run.target_type(), [&] { run(clock_.deltaTime, clock_.unscaledDeltaTime); });
        }
    }
}

void Engine::ScheduleResume(std::coroutine_handle<> handle, std::function<bool()> condition) {
    waits_.push_back({handle, std::move(condition), clock_.frameCount, {}, false});
}

void Engine::ScheduleResume(std::coroutine_handle<> handle, std::function<bool()> condition,
                            std::weak_ptr<Component> owner) {
    // The flag tells a wait without an owner from one whose owner has died; both would show an
    // empty result from lock().
    waits_.push_back({handle, std::move(condition), clock_.frameCount, std::move(owner), true});
}

void Engine::ReportCoroutineFailure(std::exception_ptr error) {
    // The first failure wins; later ones are dropped until Step has raised it.
    if (!coroutineFailure_) {
        coroutineFailure_ = std::move(error);
    }
}

// Sorts all waits before acting on any, because a resumed coroutine may schedule its next wait and
// so append to waits_ while it runs.
void Engine::ResumeWaits() {
    std::vector<Wait> due;
    std::vector<Wait> later;
    std::vector<Wait> orphaned;
    for (auto& wait : waits_) {
        if (wait.owned) {
            const std::shared_ptr<Component> owner = wait.owner.lock();
            if (!owner || owner->IsDestroying()) {
                orphaned.push_back(std::move(wait));
                continue;
            }
        }
        const bool nextFrameReached = wait.scheduledInFrame < clock_.frameCount;
        // A wait made in frame 7 is first considered in frame 8, even if its condition already
        // holds; until then the condition is not called at all.
        if (nextFrameReached && (!wait.condition || wait.condition())) {
            due.push_back(std::move(wait));
        } else {
            later.push_back(std::move(wait));
        }
    }
    waits_ = std::move(later);
    // The coroutine of a component that is gone ends here: its frame (and
    // what it holds) is released without running another step of it.
    for (auto& wait : orphaned) {
        wait.handle.destroy();
    }
    for (auto& wait : due) {
        wait.handle.resume();
    }
}

void Engine::RaiseCoroutineFailure() {
    if (coroutineFailure_) {
        // Cleared before the throw, so a host that catches the error and calls Step again does not
        // get the same one twice.
        std::exception_ptr error = std::exchange(coroutineFailure_, nullptr);
        std::rethrow_exception(error);
    }
}

void Task::promise_type::unhandled_exception() noexcept {
    if (Engine* engine = Engine::TryCurrent()) {
        // The failure goes to the engine that is current now. With none there is nobody to raise
        // it later, so the program ends.
        engine->ReportCoroutineFailure(std::current_exception());
    } else {
        std::terminate();
    }
}

void ReportFrameFailure(const std::type_info& objectClass, std::exception_ptr error) {
    std::string message = "unknown exception";
    try {
        // Rethrowing is how the stored exception's type is reached; anything not derived from
        // std::exception keeps the default text.
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& exception) {
        message = exception.what();
    } catch (...) {
    }
    // Straight to standard error: the game's log switch silences only its own messages.
    const std::string name = DI::Demangle(objectClass);
    std::fprintf(stderr, "[error] %s: %s (the frame goes on)\n", name.c_str(), message.c_str());
    if (current != nullptr) {
        current->CountFrameFailure();
    }
}

void NextFrame::await_suspend(std::coroutine_handle<> handle) const {
    Engine::Current().ScheduleResume(handle);
}

// Chosen for Task coroutines, whose typed handle gives access to the promise and thus to the
// owner; a plain handle cannot tell whether there is one.
void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> handle) const {
    if (handle.promise().owned) {
        Engine::Current().ScheduleResume(handle, {}, handle.promise().owner);
    } else {
        Engine::Current().ScheduleResume(handle);
    }
}

void WaitUntil::await_suspend(std::coroutine_handle<> handle) const {
    Engine::Current().ScheduleResume(handle, condition);
}

void WaitUntil::await_suspend(std::coroutine_handle<Task::promise_type> handle) const {
    if (handle.promise().owned) {
        // The condition is copied into the wait, where it is called once per frame until it holds.
        Engine::Current().ScheduleResume(handle, condition, handle.promise().owner);
    } else {
        Engine::Current().ScheduleResume(handle, condition);
    }
}

float Time::UnscaledDeltaTime() {
    return current ? current->clock().unscaledDeltaTime : 0.0f;
}
float Time::FixedDeltaTime() {
    return current ? current->clock().fixedDeltaTime : 0.0f;
}
float Time::TimeScale() {
    // Without an engine the scale is 1, so multiplying by it changes nothing; the other readings
    // fall back to 0.
    return current ? current->clock().timeScale : 1.0f;
}
std::int32_t Time::FrameCount() {
    return current ? current->clock().frameCount : 0;
}
double Time::TimeSinceStart() {
    return current ? current->clock().time : 0.0;
}
double Time::UnscaledTime() {
    return current ? current->clock().unscaledTime : 0.0;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Unlike the Time accessors, these four have no fallback: Engine::Current throws when no
    // engine exists.
    Engine::Current().settings().targetFrameRate = framesPerSecond;
}
int Application::TargetFrameRate() {
    return Engine::Current().settings().targetFrameRate;
}
void Application::SetVSyncCount(int count) {
    Engine::Current().settings().vSyncCount = count;
}
int Application::VSyncCount() {
    return Engine::Current().settings().vSyncCount;
}

}  // namespace Platform
