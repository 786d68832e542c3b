/*
 * Names the identifier case conventions and lists them for Platform::EnumInfo, through which
 * generic enum code walks them.
 */
#pragma once

#include "platform/core/EnumInfo.h"

#include <array>

namespace Modules::Common::Extensions {

// The letter case conventions of identifiers that TextExtensions::ToCase converts to.
enum class CaseType {
    None = 0,
    Camel = 1,
    Snake = 2,
    Kebab = 3,
    Pascal = 4,
};

}  // namespace Modules::Common::Extensions

template <>
struct Platform::EnumInfo<Modules::Common::Extensions::CaseType> {
    using CaseType = Modules::Common::Extensions::CaseType;
    // Extend this together with the enumerators: EnumExtensions::All copies its values from here,
    // so CommonExtensions::Next would never return one left out.
    static constexpr std::array members{
        EnumMember<CaseType>{CaseType::None, "None"},     EnumMember<CaseType>{CaseType::Camel, "Camel"},
        EnumMember<CaseType>{CaseType::Snake, "Snake"},   EnumMember<CaseType>{CaseType::Kebab, "Kebab"},
        EnumMember<CaseType>{CaseType::Pascal, "Pascal"},
    };
};
