/*
 * Checks which loop manager the static LoopExtensions calls reach: the one created last, until it
 * is destroyed or SetLoopManager puts another, or none, in its place. The tests start a Recorder
 * through LoopExtensions and look at the manager's list, or at the journal after a Step, to see
 * where it landed.
 */
#include "framework/core/loop/LoopExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "Recorder.h"
#include "framework/core/loop/LoopManager.h"
#include "support/LoopFixture.h"

namespace {

using LoopTesting::Recorder;
using Modules::Loop::LoopExtensions;
using Modules::Loop::LoopManager;
using Modules::Loop::NoLoopManagerError;

class LoopExtensionsTest : public Support::LoopTest {
protected:
    std::string journal;
};

TEST_F(LoopExtensionsTest, StartAndStopUseTheLoopManagerCreatedLast) {
    Recorder a('A', journal);

    LoopExtensions::Start(a);
    Step();
    EXPECT_EQ(journal, "A");

    LoopExtensions::Stop(a);
    Step();
    EXPECT_EQ(journal, "A");
    EXPECT_TRUE(loop.updatables().empty());
}

TEST_F(LoopExtensionsTest, ADestroyedLoopManagerIsNoLongerReachable) {
    scene().Destroy(loopObject);
    Step();
    Recorder a('A', journal);

    EXPECT_FALSE(LoopExtensions::HasLoopManager());
    EXPECT_THROW(LoopExtensions::Start(a), NoLoopManagerError);
    // With no manager left, Start throws but Stop stays silent, so clean-up code may still call
    // Stop after the loop has gone.
    EXPECT_NO_THROW(LoopExtensions::Stop(a));
}

TEST_F(LoopExtensionsTest, DestroyingAnOlderLoopManagerLeavesTheCurrentOne) {
    auto& newer = scene().CreateObject("Newer loop").AddComponent<LoopManager>();
    scene().Destroy(loopObject);
    Step();
    Recorder a('A', journal);

    LoopExtensions::Start(a);
    EXPECT_EQ(newer.updatables().size(), 1u);
}

TEST_F(LoopExtensionsTest, SetLoopManagerReplacesTheCurrentOne) {
    auto& other = scene().CreateObject("Other loop").AddComponent<LoopManager>();
    Recorder a('A', journal);

    // Creating `other` made it the current one, so this call has to win over the later creation. A
    // null pointer clears the choice, and Start then throws.
    LoopExtensions::SetLoopManager(&loop);
    LoopExtensions::Start(a);
    EXPECT_EQ(loop.updatables().size(), 1u);
    EXPECT_TRUE(other.updatables().empty());

    LoopExtensions::SetLoopManager(nullptr);
    EXPECT_THROW(LoopExtensions::Start(a), NoLoopManagerError);
}

}  // namespace
