#pragma once

#include <string_view>

namespace Modules::Common {

// Texts shared by the inspector headers of settings assets.
struct CommonConstants final {
    CommonConstants() = delete;

    static constexpr std::string_view OPTIONS_HEADER = "Options";
    static constexpr std::string_view COMPONENTS_HEADER = "Components";
    static constexpr std::string_view SLASH = "/";
};

}  // namespace Modules::Common
