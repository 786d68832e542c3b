#pragma once

#include <cmath>
#include <tuple>

#include "platform/serialization/Field.h"

namespace Platform {

// Plain float vectors of the 2D scene and the UI. Component-wise arithmetic only.
// Each is a record of the serialization kit ({"x", "y", ...}): read into an
// existing value, a coordinate the data leaves out keeps its value.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr auto Fields() {
        using Serialization::Field;
        return std::tuple{Field{"x", &Vec2::x}, Field{"y", &Vec2::y}};
    }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr auto Fields() {
        using Serialization::Field;
        return std::tuple{Field{"x", &Vec3::x}, Field{"y", &Vec3::y}, Field{"z", &Vec3::z}};
    }

    static constexpr Vec3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
};

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr auto Fields() {
        using Serialization::Field;
        return std::tuple{Field{"x", &Vec4::x}, Field{"y", &Vec4::y}, Field{"z", &Vec4::z},
                          Field{"w", &Vec4::w}};
    }

    friend constexpr bool operator==(Vec4, Vec4) = default;
};

// An axis-aligned rectangle: x and y of its bottom-left corner, then its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// A colour with float channels in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace Platform
