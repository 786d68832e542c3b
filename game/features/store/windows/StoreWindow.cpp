/*
 * Deals store cards out across columns created on demand, using one running count both to pick the
 * column and to tell when a new one is needed. Both templates and the container must be set before
 * the first card is requested. Columns are held as handles, so one destroyed elsewhere reads as
 * null.
 */
#include "game/features/store/windows/StoreWindow.h"

#include "game/features/store/view/StoreItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Store::Windows {

View::StoreItemView* StoreWindow::CreateStoreItemView() {
    Platform::GameObject* container = storeItemViewsContainer_.Get();
    if (storeItemViewTemplate_ == nullptr || verticalContainerTemplate_ == nullptr || container == nullptr ||
        countInRow_ < 1) {
        return nullptr;
    }
    Platform::Scene& scene = gameObject().scene();
    // With countInRow_ at 3, a count of 4 gives column 1; the check above rules out a zero
    // divisor.
    const auto column = static_cast<std::size_t>(viewsCount_ % countInRow_);
    // While countInRow_ stays unchanged, the index is at most one past the last column, so one
    // push_back is enough.
    if (column >= verticalContainers_.size()) {
        verticalContainers_.push_back(
            scene.Instantiate(*verticalContainerTemplate_, &container->transform()).GetHandle());
    }
    Platform::GameObject* parent = verticalContainers_[column].Get();
    if (parent == nullptr) {
        return nullptr;
    }
    Platform::GameObject& card = scene.Instantiate(*storeItemViewTemplate_, &parent->transform());
    // Counted only once the card exists, so a null return above leaves the next card's position
    // unchanged.
    ++viewsCount_;
    return card.GetComponent<View::StoreItemView>();
}

std::vector<Platform::Transform*> StoreWindow::VerticalContainers() const {
    std::vector<Platform::Transform*> columns;
    for (const auto& handle : verticalContainers_) {
        Platform::GameObject* column = handle.Get();
        // A null keeps its slot, so indexes here still match column numbers.
        columns.push_back(column != nullptr ? &column->transform() : nullptr);
    }
    return columns;
}

void StoreWindow::SetStoreItemViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> cardTemplate) {
    storeItemViewTemplate_ = std::move(cardTemplate);
}

void StoreWindow::SetVerticalContainerTemplate(
    std::shared_ptr<const Platform::ObjectTemplate> columnTemplate) {
    verticalContainerTemplate_ = std::move(columnTemplate);
}

void StoreWindow::SetStoreItemViewsContainer(Platform::GameObject& container) {
    storeItemViewsContainer_ = container.GetHandle();
}

}  // namespace Store::Windows
