#pragma once

#include <string_view>

namespace RateUs::Controllers {

// The game's page in the app store.
inline constexpr std::string_view STORE_PAGE_URL = "https://zindara.example.com/store";

}  // namespace RateUs::Controllers
