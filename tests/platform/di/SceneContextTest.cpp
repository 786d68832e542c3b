/*
 * Takes a SceneContext through installation, the first frame and a scene change, and checks when
 * its service is created, initialised and disposed. The installer binds Service as an eager single
 * object, and Service writes its steps into a journal shared by the file. Another object writes to
 * the same journal to show the order of destruction, and a service that throws while being
 * disposed shows that the scene change still completes.
 */
#include "platform/di/SceneContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Hooks.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using Platform::DI::Container;
using Platform::DI::IDisposable;
using Platform::DI::IInitializable;
using Platform::DI::Installer;
using Platform::DI::SceneContext;
using Platform::DI::Types;

std::vector<std::string> journal;

struct Service : IInitializable, IDisposable {
    using Interfaces = Types<IInitializable, IDisposable>;
    Service() { journal.push_back("created"); }
    void Initialize() override { journal.push_back("initialised"); }
    void Dispose() override {
        // Written before the throw, so a failing disposal is recorded as well.
        journal.push_back("disposed");
        if (failOnDispose) {
            throw std::runtime_error("the record could not be written");
        }
    }
    bool failOnDispose = false;
};

// Records, in its destruction hook, that an object made before the context goes first.
class EarlierObject : public Platform::Component {
protected:
    void OnDestroyed() override { journal.push_back("earlier object destroyed"); }
};

class ServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.BindInterfacesAndSelfTo<Service>().AsSingle().Eager();
    }
};

class SceneContextTest : public Support::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with an empty journal.
    SceneContextTest() { journal.clear(); }

    ServiceInstaller installer;
};

TEST_F(SceneContextTest, CreatesAtLoadInitialisesInTheFirstFrameAndDisposesAfterEarlierObjects) {
    // Created before the context, because the test expects its destruction to be recorded before
    // the service's disposal.
    scene().CreateObject("Game").AddComponent<EarlierObject>();
    auto& context = scene().CreateObject("Context").AddComponent<SceneContext>();

    context.Install({installer});
    EXPECT_EQ(journal, (std::vector<std::string>{"created"}));

    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"created", "initialised"}));

    engine.LoadNewScene();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"created", "initialised", "earlier object destroyed", "disposed"}));
}

TEST_F(SceneContextTest, AFailingDisposeHookIsLoggedAndTheTeardownGoesOn) {
    Testing::LogCapture log;
    auto& context = scene().CreateObject("Context").AddComponent<SceneContext>();
    context.Install({installer});
    Step();
    // Set through the container on the one shared Service, the same object that the teardown will
    // dispose.
    context.container().Resolve<Service>().failOnDispose = true;

    EXPECT_NO_THROW(engine.LoadNewScene());
    EXPECT_TRUE(log.AnyContains("the record could not be written"));
}

}  // namespace
