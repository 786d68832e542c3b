#include "platform/engine/ObjectPath.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Platform::FindObject;
using Platform::GameObject;

// Window
//   Body
//     Icon
//     Icon      (a second of the same name)
//   Hidden      (inactive)
//   Gone        (being destroyed)
// Camera
class ObjectPathTest : public Support::EngineTest {
protected:
    ObjectPathTest() {
        scene().CreateObject("Icon", &body.transform());
        scene().CreateObject("Icon", &body.transform());
        hidden.SetActive(false);
        scene().Destroy(gone);
    }

    GameObject& window = scene().CreateObject("Window");
    GameObject& body = scene().CreateObject("Body", &window.transform());
    GameObject& hidden = scene().CreateObject("Hidden", &window.transform());
    GameObject& gone = scene().CreateObject("Gone", &window.transform());
    GameObject& camera = scene().CreateObject("Camera");  // a second root
};

TEST_F(ObjectPathTest, WalksDownByNameUpByDotDotStaysOnDotOrEmptyAndStartsAtARootAfterASlash) {
    GameObject& icon = body.transform().GetChild(0).gameObject();
    const struct {
        GameObject* from;
        const char* path;
        GameObject* expected;
    } cases[] = {
        {&window, "", &window},
        {&window, ".", &window},
        {&window, "Body", &body},
        {&window, "Body/Icon", &icon},
        {&window, "Body//Icon/", &icon},
        {&window, "./Body/./Icon", &icon},
        {&icon, "..", &body},
        {&icon, "../..", &window},
        {&icon, "../../Hidden", &hidden},
        {&body, "../Body/Icon/..", &body},
        {&window, "..", nullptr},
        {&icon, "../../../..", nullptr},
        {&window, "Missing", nullptr},
        {&window, "Body/Missing/..", nullptr},
        {&window, "Gone", nullptr},
        {&window, "body", nullptr},
        {&icon, "/Window", &window},
        {&icon, "/Window/Body/Icon", &icon},
        {&icon, "//Window/Hidden", &hidden},
        {&window, "/Camera", &camera},
        {&window, "/Body", nullptr},
        {&window, "/", nullptr},
        {&window, "/Missing/Body", nullptr},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(FindObject(*example.from, example.path), example.expected)
            << example.from->name() << " -> \"" << example.path << "\"";
    }
    EXPECT_EQ(Platform::ObjectPathOf(icon), "Window/Body/Icon");
}

}  // namespace
