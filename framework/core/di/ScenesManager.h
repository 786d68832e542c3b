#pragma once

#include "platform/engine/Component.h"

namespace Modules::DI {

// A scene's anchor component; it holds and does nothing.
class ScenesManager : public Platform::Component {};

// Marks a class as a feature facade; nothing reads it.
struct FacadeAttribute {};

}  // namespace Modules::DI
