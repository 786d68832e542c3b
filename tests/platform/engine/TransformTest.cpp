#include <gtest/gtest.h>

#include "platform/engine/Scene.h"

namespace {

using Platform::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Platform::Scene scene;
};

TEST_F(TransformTest, ChildWorldPositionFollowsParentTranslationRotationAndScale) {
    auto& parent = scene.CreateObject("parent").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    auto& child = scene.CreateObject("child", &parent).transform();
    child.SetLocalPosition({1, 0, 0});

    ExpectNear(child.position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child.rotation(), 90);
    ExpectNear(child.lossyScale(), {2, 2, 1});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOnlyWhenAsked) {
    auto& parent = scene.CreateObject("parent").transform();
    parent.SetLocalPosition({5, 5, 0});
    auto& kept = scene.CreateObject("kept").transform();
    kept.SetLocalPosition({1, 1, 0});
    auto& moved = scene.CreateObject("moved").transform();
    moved.SetLocalPosition({1, 1, 0});

    kept.SetParent(&parent, true);
    moved.SetParent(&parent, false);

    ExpectNear(kept.position(), {1, 1, 0});
    ExpectNear(kept.localPosition(), {-4, -4, 0});
    ExpectNear(moved.position(), {6, 6, 0});
}

// World values are kept between reads: each change above a read object must show in
// its next read, however deep the object and whatever the change.
TEST_F(TransformTest, AWorldValueReadBeforeAChangeAboveItFollowsTheChange) {
    using Platform::Transform;
    struct Case {
        const char* change;
        void (*apply)(Transform& root, Transform& middle, Transform& other);
        Vec3 expected;  // of the leaf at local (1, 0, 0) below root (10, 0, 0) and middle (0, 5, 0)
    };
    const Case cases[] = {
        {"nothing", [](Transform&, Transform&, Transform&) {}, {11, 5, 0}},
        {"root moved",
         [](Transform& root, Transform&, Transform&) {
             root.SetLocalPosition({20, 0, 0});
         },
         {21, 5, 0}},
        {"root turned",
         [](Transform& root, Transform&, Transform&) { root.SetLocalRotation(90); },
         {5, 1, 0}},
        {"root scaled",
         [](Transform& root, Transform&, Transform&) {
             root.SetLocalScale({2, 2, 1});
         },
         {12, 10, 0}},
        {"middle placed in the world",
         [](Transform&, Transform& middle, Transform&) {
             middle.SetPosition({0, 0, 0});
         },
         {1, 0, 0}},
        {"middle moved under another parent",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); },
         {-99, 5, 0}},
        {"middle made a root",
         [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); },
         {1, 5, 0}},
    };
    for (const Case& c : cases) {
        Platform::Scene local;
        Transform& root = local.CreateObject("root").transform();
        root.SetLocalPosition({10, 0, 0});
        Transform& other = local.CreateObject("other").transform();
        other.SetLocalPosition({-100, 0, 0});
        Transform& middle = local.CreateObject("middle", &root).transform();
        middle.SetLocalPosition({0, 5, 0});
        Transform& leaf = local.CreateObject("leaf", &middle).transform();
        leaf.SetLocalPosition({1, 0, 0});
        ExpectNear(leaf.position(), {11, 5, 0});  // read, and kept

        c.apply(root, middle, other);
        SCOPED_TRACE(c.change);
        ExpectNear(leaf.position(), c.expected);
        ExpectNear(leaf.InverseTransformPoint(c.expected), {0, 0, 0});
    }
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
    auto& parent = scene.CreateObject("parent").transform();
    auto& child = scene.CreateObject("child", &parent).transform();
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    auto& parent = scene.CreateObject("parent").transform();
    auto& a = scene.CreateObject("a", &parent).transform();
    auto& b = scene.CreateObject("b", &parent).transform();
    EXPECT_EQ(b.GetSiblingIndex(), 1u);
    a.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1u);
}

}  // namespace
