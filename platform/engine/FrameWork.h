#pragma once

#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace Platform {

// An error in the scene's set-up (the container's start, the game's first
// steps). Per-frame work does not swallow it: it ends the frame and the run.
class SetUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reports an exception that escaped per-frame work on standard error, with the
// class of the object whose work it was, whatever the log switch says, and
// counts it on the current engine.
void ReportFrameFailure(const std::type_info& objectClass, std::exception_ptr error);

// Runs one piece of per-frame work (a component's frame call, a frame hook, a
// tween's step, a tap's handler). An exception from it ends only that piece:
// it is reported as above and false is returned, so the frame goes on. A
// SetUpError passes through.
template <class Work>
bool RunFrameWork(const std::type_info& objectClass, Work&& work) {
    try {
        work();
        return true;
    } catch (const SetUpError&) {
        throw;
    } catch (...) {
        ReportFrameFailure(objectClass, std::current_exception());
        return false;
    }
}

// As RunFrameWork, naming the class of `object`, which is looked up only when the
// work fails (the per-frame lists run this once per entry).
template <class Object, class Work>
bool RunFrameWorkOf(const Object& object, Work&& work) {
    try {
        work();
        return true;
    } catch (const SetUpError&) {
        throw;
    } catch (...) {
        ReportFrameFailure(typeid(object), std::current_exception());
        return false;
    }
}

}  // namespace Platform
