#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace Platform::UI {

class Text;

struct DropdownOption {
    std::string text;
    // An image shown with the text; empty for none.
    std::string sprite;

    friend bool operator==(const DropdownOption&, const DropdownOption&) = default;
};

// A choice among options. A click opens the list of options below it; a press
// on an option chooses it and closes the list, a press anywhere else closes it.
// `value` is the index of the chosen option, always in range (0 when there are
// no options); `onValueChanged` is raised when it changes.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return options_; }
    void AddOptions(const std::vector<DropdownOption>& options);
    void AddOptions(const std::vector<std::string>& texts);
    // Removes every option; the value becomes 0 without a change being raised.
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    // A label that shows the chosen option's text.
    void SetCaptionText(Text* caption);

    bool IsExpanded() const { return expanded_; }
    // Opens the list while interactable and there are options.
    void Show();
    void Hide() { expanded_ = false; }
    // The player's choice of an option: sets the value (raising the change) and closes the list.
    void Select(int index);

    // The world corners of option `index` in the open list (bottom-left,
    // top-left, top-right, bottom-right): rows of the dropdown's own size,
    // stacked downwards from its lower edge.
    void GetOptionWorldCorners(int index, std::array<Vec3, 4>& corners) const;
    // The option under a world point in the open list, or -1.
    int OptionAt(Vec2 worldPoint) const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(int index, bool notify);
    int Clamp(int index) const;
    void ShowCaption() const;

    std::vector<DropdownOption> options_;
    int value_ = 0;
    bool expanded_ = false;
    Handle<Text> caption_;
};

}  // namespace Platform::UI
