#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/FrameClock.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Scene.h"

namespace Platform {

// Stages of one frame that outside drivers (input, tweens) hook into.
enum class FramePhase { Input, Tweens };

// Settings the game asks of the engine; the program that hosts it reads them.
struct EngineSettings {
    // Frames per second to aim for; -1 means as fast as allowed.
    int targetFrameRate = -1;
    // Vertical blanks to wait per frame; 0 turns vertical sync off.
    int vSyncCount = 1;
};

// The engine: the current scene, the frame clock, the main-thread queue and the
// coroutine waits, run one frame at a time by Step. The engine made last and not
// yet destroyed is the current one, which static accessors (Time, Application,
// NextFrame) use, whatever order engines are destroyed in.
//
// Per-frame work that throws (a component's frame call, a frame hook, queued
// work) ends only itself: it is reported on standard error with the object's
// class and counted, and the frame goes on. A SetUpError (FrameWork.h), or an
// exception escaping a coroutine, leaves Step at the end of the frame.
class Engine {
public:
    using HookId = std::uint64_t;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Tears the scene down (every OnDestroyed runs) and drops pending waits.
    ~Engine();

    // The engine made last and not yet destroyed. Throws when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame of `seconds` measured time, in this order: frame number + 1;
    // first-frame calls; resumed waits; the main-thread queue; fixed steps; input;
    // per-frame updates; tweens; the after-frame pass; deferred destruction.
    void Step(float seconds);

    // Exceptions from per-frame work reported since this engine was made.
    std::size_t frameFailureCount() const { return frameFailures_; }
    void CountFrameFailure() { ++frameFailures_; }

    Scene& scene() { return *scene_; }
    // Tears the current scene down and starts an empty one.
    Scene& LoadNewScene(std::string name = "Scene");

    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    MainThreadQueue& queue() { return queue_; }
    EngineSettings& settings() { return settings_; }

    // Adds a function run in `phase` of every frame, with the frame's scaled and
    // unscaled delta. Hooks run in the order they were added.
    HookId AddFrameHook(FramePhase phase, std::function<void(float deltaTime, float unscaledDeltaTime)> hook);
    void RemoveFrameHook(HookId id);

    // Coroutine support: a handle resumed at the start of the next frame at which
    // `condition` (when given) holds.
    // With `owner`, the wait is dropped (and the coroutine destroyed) once the
    // owner is gone or marked for destruction.
    void ScheduleResume(std::coroutine_handle<> handle, std::function<bool()> condition = {});
    void ScheduleResume(std::coroutine_handle<> handle, std::function<bool()> condition,
                        std::weak_ptr<Component> owner);
    std::size_t waitingCount() const { return waits_.size(); }
    // An exception that escaped a coroutine; raised again from Step.
    void ReportCoroutineFailure(std::exception_ptr error);

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void(float, float)> run;
    };
    struct Wait {
        std::coroutine_handle<> handle;
        std::function<bool()> condition;
        std::int32_t scheduledInFrame;
        std::weak_ptr<Component> owner;
        bool owned = false;
    };

    void RunHooks(FramePhase phase);
    void ResumeWaits();
    void RaiseCoroutineFailure();

    FrameClock clock_;
    EngineSettings settings_;
    MainThreadQueue queue_;
    std::unique_ptr<Scene> scene_;
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::vector<Wait> waits_;
    std::exception_ptr coroutineFailure_;
    double fixedAccumulator_ = 0.0;
    std::size_t frameFailures_ = 0;
};

// The engine's application-wide switches, forwarded to the current engine.
class Application {
public:
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetVSyncCount(int count);
    static int VSyncCount();
};

}  // namespace Platform
