/*
 * Keeps the options, the chosen index and the open flag, and computes where the rows of the open
 * list lie. The rows are not objects: GetOptionWorldCorners and OptionAt both derive them from the
 * dropdown's own rectangle, so the two must agree on the same stacking.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        options_.push_back({text, {}});
    }
    ShowCaption();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Reset here because ShowCaption indexes the options with it: an old index could be out of
    // range once fewer options are added.
    value_ = 0;
    expanded_ = false;
    ShowCaption();
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_ = caption == nullptr ? Handle<Text>{} : caption->GetHandle<Text>();
    ShowCaption();
}

void Dropdown::Show() {
    if (IsInteractable() && !options_.empty()) {
        expanded_ = true;
    }
}

void Dropdown::Select(int index) {
    // Closes first, so listeners to the change already see a closed list. Choosing the current
    // option closes it without raising anything.
    Hide();
    SetValue(index);
}

void Dropdown::GetOptionWorldCorners(int index, std::array<Vec3, 4>& corners) const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const Rect area = own == nullptr ? Rect{} : own->rect();
    if (own != nullptr) {
        own->ApplyLayout();
    }
    // With a lower edge at -20 and a height of 40, row 0 spans -20 to -60 and row 1 spans -60 to
    // -100.
    const float top = area.y - area.height * static_cast<float>(index);
    const float bottom = top - area.height;
    const Transform& t = transform();
    corners[0] = t.TransformPoint({area.x, bottom, 0.0f});
    corners[1] = t.TransformPoint({area.x, top, 0.0f});
    corners[2] = t.TransformPoint({area.xMax(), top, 0.0f});
    corners[3] = t.TransformPoint({area.xMax(), bottom, 0.0f});
}

int Dropdown::OptionAt(Vec2 worldPoint) const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!expanded_ || own == nullptr) {
        return -1;
    }
    own->ApplyLayout();
    const Rect area = own->rect();
    const Vec3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    // A flat rectangle is refused before the division below. Points above the lower edge are
    // refused too, which keeps the row from going negative.
    if (area.height <= 0.0f || local.x < area.x || local.x > area.xMax() || local.y > area.y) {
        return -1;
    }
    // With the edge at -20 and a height of 40, a point at -75 gives 55 / 40 = 1.375, which is row
    // 1.
    const int row = static_cast<int>((area.y - local.y) / area.height);
    return row < static_cast<int>(options_.size()) ? row : -1;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Set(int index, bool notify) {
    const int next = Clamp(index);
    const bool changed = next != value_;
    // Stored and shown before the event is raised, so listeners read the new value.
    value_ = next;
    ShowCaption();
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

int Dropdown::Clamp(int index) const {
    // The empty list is handled apart because std::clamp needs an upper bound not below the lower
    // one, and here it would be -1.
    return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ShowCaption() const {
    if (Text* caption = caption_.Get()) {
        caption->SetText(options_.empty() ? std::string{} : options_[static_cast<std::size_t>(value_)].text);
    }
}

}  // namespace Platform::UI
