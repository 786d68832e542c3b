#pragma once

#include <memory>

#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateAttribute.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"

namespace Roulette::Controllers {

// The prize wheel's application state, opened and closed by StatesManager. It keeps
// its arguments and an open flag and tells: the events controller does the work.
class RouletteStateController final : public Modules::States::IStatable,
                                      public Modules::States::StateAttribute<"RouletteStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;

    Platform::Sink<> OnOpened() { return onOpened_; }
    Platform::Sink<> OnClosed() { return onClosed_; }

    bool IsOpened() const { return isOpened_; }
    // The arguments of the last opening; null before the first.
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return arguments_; }

    // Keeps `arguments`, marks the state open, then raises OnOpened.
    void Open(std::shared_ptr<Modules::States::StateArguments> arguments) override;
    // Marks the state closed, then raises OnClosed.
    void Close() override;

private:
    Platform::Event<> onOpened_;
    Platform::Event<> onClosed_;
    bool isOpened_ = false;
    std::shared_ptr<Modules::States::StateArguments> arguments_;
};

}  // namespace Roulette::Controllers
