#pragma once

#include "platform/engine/Component.h"

namespace Game {

// A scene marker without fields or behaviour; nothing refers to it.
class InfoController : public Platform::Component {
protected:
    void OnFirstFrame() override {}
    void OnUpdate() override {}
};

}  // namespace Game
