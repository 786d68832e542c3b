#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace Common::Views {

// Destroys its object `Lifetime()` seconds of real time after the object is
// created (a paused game still clears it). A lifetime of 0 or less keeps the
// object. Templates of elements that remove themselves carry it, such as the
// warning, so that a later warning can show again.
class DestroyAfterLifetime : public Platform::Component {
public:
    static constexpr std::string_view TYPE_TAG = "DestroyAfterLifetime";

    float Lifetime() const { return lifetime_; }
    // Template data, set when the object is built (before it is created).
    void SetLifetime(float seconds) { lifetime_ = seconds; }

protected:
    void OnCreated() override;

private:
    float lifetime_ = 0.0f;
};

}  // namespace Common::Views
