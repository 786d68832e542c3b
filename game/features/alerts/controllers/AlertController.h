#pragma once

#include <memory>

// The container's definition of InjectedAs, which every concrete alert's class needs.
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"
#include "platform/serialization/Json.h"

namespace Alerts::Controllers {

// One kind of feedback for the outcome of a tap. The editor lists the alerts,
// each with its own values, in the alerts configuration; AlertsManager makes
// its own copy of each, has the container inject it (which runs its Construct),
// then initialises and disposes it. Concrete alerts derive through
// Platform::DI::InjectedAs so that the container injects them as their own class.
class AlertController : public Platform::DI::DynamicInjection,
                        public Platform::DI::IInitializable,
                        public Platform::DI::IDisposable {
public:
    // Subscribes to what the alert listens to.
    void Initialize() override = 0;
    // Drops those subscriptions.
    void Dispose() override = 0;

    // A new alert of the same class with the same editor values and none of
    // the collaborators or run-time state.
    virtual std::unique_ptr<AlertController> Clone() const = 0;

    // Reads the alert's editor values from its entry of the configuration; a
    // missing member keeps its default. Throws
    // Platform::Serialization::ReadError for a member of the wrong kind.
    virtual void ReadFields(const Platform::Serialization::Json& data) = 0;

protected:
    AlertController() = default;
    AlertController(const AlertController&) = default;
    AlertController& operator=(const AlertController&) = default;
};

}  // namespace Alerts::Controllers
