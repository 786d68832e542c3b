#pragma once

namespace Modules::UI::Windows {

// How urgent an opening is. Carried by WindowArguments; nothing acts on it yet.
enum class WindowPriority { Low = 0, Medium = 1, High = 2 };

}  // namespace Modules::UI::Windows
