#pragma once

namespace Modules::UI::Windows {

// How an opening relates to the windows already shown. Carried by
// WindowArguments; nothing acts on it yet.
enum class WindowType { Single = 0, Additive = 1, Previous = 2 };

}  // namespace Modules::UI::Windows
