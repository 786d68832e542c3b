/*
 * Reads vectors and colors by way of small private records whose Fields() lists tie member names
 * to floats. Each reader copies the field into a record, lets ReadMember overwrite what the
 * document holds, and copies the result back. The copy back comes last, so an exception from
 * ReadMember leaves the caller's field as it was.
 */
#include "platform/serialization/VectorFields.h"

#include <tuple>

#include "platform/serialization/Field.h"
#include "platform/serialization/JsonDocument.h"

namespace Platform::Serialization {
namespace {

// Each record starts from the field's current values, so a missing coordinate keeps its value.
struct Vec2Record {
    float x = 0.0f;
    float y = 0.0f;
    // The strings are the member names in the document; a renamed one no longer matches data
    // written with the old name.
    static constexpr auto Fields() { return std::tuple{Field{"x", &Vec2Record::x}, Field{"y", &Vec2Record::y}}; }
};

struct Vec3Record {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    static constexpr auto Fields() {
        return std::tuple{Field{"x", &Vec3Record::x}, Field{"y", &Vec3Record::y}, Field{"z", &Vec3Record::z}};
    }
};

// ReadVectorMember fills this by position, so the members must stay in the order x, y, z, w.
struct Vec4Record {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    static constexpr auto Fields() {
        return std::tuple{Field{"x", &Vec4Record::x}, Field{"y", &Vec4Record::y}, Field{"z", &Vec4Record::z},
                          Field{"w", &Vec4Record::w}};
    }
};

// The defaults of 1 never show through ReadColorMember, which sets all four members from the field
// first.
struct ColorRecord {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    static constexpr auto Fields() {
        return std::tuple{Field{"r", &ColorRecord::r}, Field{"g", &ColorRecord::g}, Field{"b", &ColorRecord::b},
                          Field{"a", &ColorRecord::a}};
    }
};

}  // namespace

void ReadVectorMember(const Json& object, std::string_view name, Vec2& field) {
    // For a field of (1, 2) and a member {"x": 5}, the record starts as (1, 2) and the field ends
    // as (5, 2).
    Vec2Record record{field.x, field.y};
    ReadMember(object, name, record);
    field = {record.x, record.y};
}

void ReadVectorMember(const Json& object, std::string_view name, Vec3& field) {
    Vec3Record record{field.x, field.y, field.z};
    ReadMember(object, name, record);
    field = {record.x, record.y, record.z};
}

void ReadVectorMember(const Json& object, std::string_view name, Vec4& field) {
    Vec4Record record{field.x, field.y, field.z, field.w};
    ReadMember(object, name, record);
    field = {record.x, record.y, record.z, record.w};
}

void ReadColorMember(const Json& object, std::string_view name, Color& field) {
    ColorRecord record{field.r, field.g, field.b, field.a};
    ReadMember(object, name, record);
    field = {record.r, record.g, record.b, record.a};
}

}  // namespace Platform::Serialization
