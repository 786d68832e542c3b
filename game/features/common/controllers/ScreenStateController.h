#pragma once

#include <memory>
#include <utility>

#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateAttribute.h"
#include "platform/core/Event.h"

namespace Common::Controllers {

// A screen's application state under the key `Key`, opened and closed by
// StatesManager. It only tells: the screen's events controller listens and does
// the work. Each screen names its own state class after it, deriving from this.
template <Modules::States::FixedString Key>
class ScreenStateController : public Modules::States::IStatable, public Modules::States::StateAttribute<Key> {
public:
    Platform::Sink<> OnOpened() { return onOpened_; }
    Platform::Sink<> OnClosed() { return onClosed_; }

    // The arguments of the last opening; null before the first.
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return arguments_; }

    // Keeps `arguments` as Arguments(), then raises OnOpened.
    void Open(std::shared_ptr<Modules::States::StateArguments> arguments) override {
        arguments_ = std::move(arguments);
        onOpened_.Raise();
    }
    // Raises OnClosed, every time it is called; the state keeps no open flag.
    void Close() override { onClosed_.Raise(); }

private:
    Platform::Event<> onOpened_;
    Platform::Event<> onClosed_;
    std::shared_ptr<Modules::States::StateArguments> arguments_;
};

}  // namespace Common::Controllers
