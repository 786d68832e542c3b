#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "framework/core/loop/IUpdatable.h"

namespace LoopTesting {

// An updatable that writes its name to a shared journal on every call, keeps
// the last delta time, and then runs an optional action.
class Recorder : public Modules::Loop::IUpdatable {
public:
    Recorder(char name, std::string& journal,
             Modules::Loop::UpdateType type = Modules::Loop::UpdateType::PerFrame)
        : name_(name), journal_(journal), type_(type) {}

    Modules::Loop::UpdateType updateType() const override { return type_; }

    void Update(float deltaTime) override {
        journal_ += name_;
        lastDelta = deltaTime;
        if (onUpdate) {
            onUpdate();
        }
    }

    char name() const { return name_; }

    std::function<void()> onUpdate;
    float lastDelta = -1.0f;

private:
    char name_;
    std::string& journal_;
    Modules::Loop::UpdateType type_;
};

}  // namespace LoopTesting

namespace Modules::Loop {

// Test output shows list types as numbers of flags.
inline void PrintTo(UpdateType type, std::ostream* out) {
    *out << "UpdateType(" << static_cast<int>(type) << ")";
}

}  // namespace Modules::Loop
