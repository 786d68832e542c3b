/*
 * Checks the search for the first template whose root carries a given class. The search builds
 * templates into inactive prototypes as it goes, keeps them for later questions and answers with
 * an index. Two counters watch for side effects: one counts the hooks that ran on probes, the
 * other how often a template was built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/templates/TemplatePrototypes.h"
#include "support/EngineFixture.h"
#include "support/TemplateBuilder.h"

namespace {

using Modules::UI::Templates::TemplatePrototypes;

// Counts its hooks, so a test can tell whether asking about a template ran them.
class Probe : public Platform::Component {
public:
    // Static, so it covers every probe, subclasses included, even those a test has no reference
    // to. It outlives a test and has to be reset in SetUp.
    static inline int hooks = 0;

protected:
    void OnCreated() override { ++hooks; }
    void OnFirstFrame() override { ++hooks; }
    void OnUpdate() override { ++hooks; }
    void OnDestroyed() override { ++hooks; }
};
class SpecialProbe : public Probe {};
class Other : public Platform::Component {};

class TemplatePrototypesTest : public Support::EngineTest {
protected:
    void SetUp() override { Probe::hooks = 0; }

    // A template whose root carries a T; counts how often it is built.
    template <class T>
    Platform::ObjectTemplate Carrying(const char* name) {
        // The builder holds the fixture by pointer, so these templates must not be used after the
        // test ends.
        return Support::MakeTemplate(name, {[this](Platform::GameObject& object) {
                                         ++builds;
                                         object.AddComponent<T>();
                                     }});
    }

    int builds = 0;
};

TEST_F(TemplatePrototypesTest, FindsTheFirstTemplateWhoseRootCarriesTheClassOrASubclass) {
    const std::vector<Platform::ObjectTemplate> templates{
        Support::MakeTemplate("Empty"),
        Support::MakeTemplate("Probe on a child", {}, {Carrying<Probe>("Child")}),
        Carrying<Other>("Other"),
        Carrying<SpecialProbe>("Special"),
        Carrying<Probe>("Plain"),
    };
    TemplatePrototypes prototypes(templates);

    // Index 1 has its Probe on a child, which does not count, and 2 carries another class. The
    // first match is the SpecialProbe at 3, ahead of the plain one at 4.
    EXPECT_EQ(prototypes.FindFirst<Probe>(), 3u);
    EXPECT_EQ(prototypes.FindFirst<SpecialProbe>(), 3u);
    EXPECT_EQ(prototypes.FindFirst<Other>(), 2u);
    EXPECT_EQ(prototypes.FindFirst<Probe>(
                  [](const Probe& probe) { return !dynamic_cast<const SpecialProbe*>(&probe); }),
              4u);
    // No builder adds a Transform, and the answer is an empty optional, not an index.
    EXPECT_EQ(prototypes.FindFirst<Platform::Transform>(), std::nullopt);
}

TEST_F(TemplatePrototypesTest, AskingRunsNoHookAndAddsNothingToTheGameScene) {
    const std::vector<Platform::ObjectTemplate> templates{Carrying<Probe>("Probe")};
    TemplatePrototypes prototypes(templates);
    const std::size_t objects = scene().objectCount();

    // The search is what builds the prototype, so it must come before the frames are stepped.
    // ASSERT stops the test here if index 0 is not the match.
    ASSERT_EQ(prototypes.FindFirst<Probe>(), 0u);
    // Several frames give the first-frame and update hooks a chance to run if the prototype were
    // live.
    Step(3);

    EXPECT_EQ(Probe::hooks, 0);
    EXPECT_EQ(scene().objectCount(), objects);
    EXPECT_FALSE(prototypes.Prototype(0).activeInHierarchy());
}

TEST_F(TemplatePrototypesTest, EachTemplateIsBuiltOnceAndOnlyWhenTheSearchReachesIt) {
    const std::vector<Platform::ObjectTemplate> templates{Carrying<Other>("Other"), Carrying<Probe>("Probe"),
                                                          Carrying<SpecialProbe>("Never reached")};
    TemplatePrototypes prototypes(templates);
    EXPECT_EQ(builds, 0);

    // The match is at index 0, so the search stops there and the other two stay unbuilt.
    prototypes.FindFirst<Other>();
    EXPECT_EQ(builds, 1);
    prototypes.FindFirst<Probe>();
    // A repeated question reuses the prototypes: Other and Probe make two builds in all.
    prototypes.FindFirst<Probe>();
    EXPECT_EQ(builds, 2);
}

}  // namespace
