#pragma once

#include <memory>

#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateAttribute.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"

namespace Tasks::Controllers {

// The tasks screen's application state, opened and closed by StatesManager. It only
// tells: the tasks' events controller does the work.
class TasksStateController final : public Modules::States::IStatable,
                                   public Modules::States::StateAttribute<"TasksStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;

    Platform::Sink<> OnOpened() { return onOpened_; }
    Platform::Sink<> OnClosed() { return onClosed_; }

    // The arguments of the last opening; null before the first.
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return arguments_; }

    // Keeps `arguments` as Arguments(), then raises OnOpened.
    void Open(std::shared_ptr<Modules::States::StateArguments> arguments) override {
        arguments_ = std::move(arguments);
        onOpened_.Raise();
    }
    // Raises OnClosed.
    void Close() override { onClosed_.Raise(); }

private:
    Platform::Event<> onOpened_;
    Platform::Event<> onClosed_;
    std::shared_ptr<Modules::States::StateArguments> arguments_;
};

}  // namespace Tasks::Controllers
