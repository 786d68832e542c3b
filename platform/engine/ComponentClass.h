#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Platform {

class Component;

// The frame hooks of a component, as flags: the first-frame call and the three
// per-frame ones.
enum class FrameCall : unsigned char { FixedUpdate = 1, Update = 2, AfterFrame = 4, FirstFrame = 8 };

// What one concrete component class is, as far as look-ups have asked: for each
// class T asked about, whether an object of this class is a T and where its T
// part sits. The first question about a T runs a dynamic_cast; every later one,
// for any object of the class, compares one key per class asked about, without
// walking the class hierarchy (whose type names the runtime compares as strings).
//
// An object's T part lies at the same distance from its start in every object of
// one concrete class, so one answer serves them all. Main thread only, like the
// scene the components live in.
class ComponentClass {
public:
    // The record of the concrete class C (made on the first call).
    template <class C>
    static ComponentClass& Of() {
        static ComponentClass record(FrameCallsOf<C>());
        return record;
    }

    // Whether the class has its own `call` hook; the scene calls a hook only on
    // components of classes that have one, so the many that do nothing each frame
    // cost the frame nothing.
    bool Runs(FrameCall call) const { return (frameCalls_ & static_cast<unsigned>(call)) != 0; }
    // Whether the class has any frame hook: one without is never looked at by the
    // frame's walks, so it need not wait for its first frame either.
    bool RunsAny() const { return frameCalls_ != 0; }
    // All of them, as FrameCall flags.
    unsigned char FrameCallFlags() const { return static_cast<unsigned char>(frameCalls_); }

    // `component` as a T, or null when it is not one. `component` must be an
    // object whose concrete class is the one of this record.
    template <class T>
    T* Cast(Component& component) {
        using Plain = std::remove_cv_t<T>;
        const Key key = KeyOf<Plain>();
        auto* start = reinterpret_cast<std::byte*>(&component);
        for (const Answer& answer : answers_) {
            if (answer.key == key) {
                return answer.isA ? reinterpret_cast<Plain*>(start + answer.offset) : nullptr;
            }
        }
        Plain* match = dynamic_cast<Plain*>(&component);
        answers_.push_back(Answer{key, match != nullptr,
                                  match != nullptr ? reinterpret_cast<std::byte*>(match) - start : 0});
        return match;
    }

    // How many classes this record has answered for (each asked once, then kept).
    std::size_t answerCount() const { return answers_.size(); }

    // One address per class asked about: two classes never share one.
    using Key = const void*;
    template <class T>
    static Key KeyOf() {
        static const char key = 0;
        return &key;
    }

private:
    struct Answer {
        Key key;
        bool isA;
        std::ptrdiff_t offset;  // of the T part from the start of the component
    };

    explicit ComponentClass(unsigned frameCalls) : frameCalls_(frameCalls) {}

    // The frame hooks C overrides, somewhere between Component and C. A hook counts as
    // overridden unless the member C names is Component's own; one this class cannot
    // even name (declared private or protected in a class below Component) is an
    // override too, so a doubt always leaves the hook called.
    template <class C>
    static constexpr unsigned FrameCallsOf() {
        unsigned calls = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&C::OnFixedUpdate), void (Component::*)()>;
                      }) {
            calls |= static_cast<unsigned>(FrameCall::FixedUpdate);
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&C::OnUpdate), void (Component::*)()>; }) {
            calls |= static_cast<unsigned>(FrameCall::Update);
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&C::OnAfterFrame), void (Component::*)()>;
                      }) {
            calls |= static_cast<unsigned>(FrameCall::AfterFrame);
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&C::OnFirstFrame), void (Component::*)()>;
                      }) {
            calls |= static_cast<unsigned>(FrameCall::FirstFrame);
        }
        return calls;
    }

    std::vector<Answer> answers_;
    unsigned frameCalls_;
};

}  // namespace Platform
