#pragma once

#include <functional>
#include <initializer_list>

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

namespace Platform::DI {

// The scene's root container, held by a component: installing creates the eager
// objects at once (the scene's load), the initialise hooks run in the
// component's first frame (a failing one is a SetUpError, which ends the run),
// and the dispose hooks run when it is destroyed.
//
// Scene objects are torn down in creation order, so put this component on an
// object made after the objects whose destruction hooks must run before the
// dispose hooks.
class SceneContext : public Component {
public:
    // Runs each installer on the root container, in order, then creates every
    // eager object. Call once. An exception is the container's failure to start.
    void Install(std::initializer_list<std::reference_wrapper<Installer>> installers);

    Container& container() { return container_; }

protected:
    void OnFirstFrame() override;
    // Disposes the container; a failing dispose hook is logged, never thrown out
    // of the scene's teardown.
    void OnDestroyed() override;

private:
    Container container_{"scene"};
};

}  // namespace Platform::DI
