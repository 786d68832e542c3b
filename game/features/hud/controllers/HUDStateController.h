#pragma once

#include <memory>
#include <vector>

#include "framework/ui/states/IStatable.h"
#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StateAttribute.h"
#include "game/features/hud/models/HUDArguments.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"

namespace HUD::Controllers {

// The HUD's application state. It is never on the stack of screens: it is
// opened beside each screen, linked to it, and so closes with that screen and
// returns with it. Every opening with HUDArguments while the HUD is closed is
// remembered on a stack. A return comes with going back to the screen below:
// the arguments of the screen left are dropped and the HUD reopens with those
// of the screen returned to.
class HUDStateController final : public Modules::States::IStatable,
                                 public Modules::States::StateAttribute<"HUDStateController"> {
public:
    using Interfaces = Platform::DI::Types<Modules::States::IStatable>;

    Platform::Sink<> OnOpened() { return onOpened_; }
    Platform::Sink<> OnClosed() { return onClosed_; }

    // The arguments of the last Open or Return; null before the first.
    std::shared_ptr<Modules::States::StateArguments> Arguments() const override { return arguments_; }
    // Whether the HUD is shown; false at creation.
    bool IsOpened() const { return isOpened_; }

    // Keeps `arguments`. When the HUD is already open nothing else happens;
    // otherwise HUDArguments are pushed, the HUD counts as open and OnOpened is raised.
    void Open(std::shared_ptr<Modules::States::StateArguments> arguments) override;
    // Marks the HUD closed and raises OnClosed (every time it is called).
    void Close() override;
    // While closed: drops the top of the stack (the screen left's), then reopens
    // with the new top, or with the base arguments when no entry is left. With an
    // empty stack it does nothing at all; when already open it only takes the top
    // as its arguments.
    void Return() override;
    // What a return reopens with once the stack holds no entry below the screen
    // left: the header the HUD showed before any opening with HUDArguments. Null
    // (the default): the arguments stay as they were.
    void SetBaseArguments(std::shared_ptr<Models::HUDArguments> arguments);
    // Drops the top of the stack when there is one, then closes as Close does.
    void ReturnClose();

private:
    Platform::Event<> onOpened_;
    Platform::Event<> onClosed_;
    std::shared_ptr<Modules::States::StateArguments> arguments_;
    bool isOpened_ = false;
    std::vector<std::shared_ptr<Models::HUDArguments>> argumentsStack_;  // back is the top
    std::shared_ptr<Models::HUDArguments> baseArguments_;
};

}  // namespace HUD::Controllers
