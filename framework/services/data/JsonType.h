#pragma once

#include <array>
#include <cstdint>

#include "platform/core/EnumInfo.h"

namespace Modules::Data::Settings {

// The JSON writer that turns a record into the text of its saved entry.
enum class JsonType : std::int32_t {
    General = 1,  // the general JSON library
    Engine = 2,   // the engine's JSON utility
};

}  // namespace Modules::Data::Settings

template <>
struct Platform::EnumInfo<Modules::Data::Settings::JsonType> {
    using E = Modules::Data::Settings::JsonType;
    static constexpr std::array members{EnumMember<E>{E::General, "General"},
                                        EnumMember<E>{E::Engine, "Engine"}};
};
