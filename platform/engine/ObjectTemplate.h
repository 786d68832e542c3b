#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

class GameObject;

// A description of an object tree that the scene instantiates as many times as
// asked: the object's own values, the components to add (each a function that
// adds and sets up one component on the new object) and the child templates.
struct ObjectTemplate {
    std::string name;
    bool active = true;
    int layer = 0;
    Vec3 localPosition{};
    Vec3 localScale = Vec3::One();
    float localRotation = 0.0f;
    std::vector<std::function<void(GameObject&)>> components;
    std::vector<ObjectTemplate> children;
};

}  // namespace Platform
