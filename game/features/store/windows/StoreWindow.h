#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/windows/Window.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplate.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Store::View {
class StoreItemView;
}

namespace Store::Windows {

// The store window: a grid of cards in `countInRow` columns side by side, each
// column a stack of cards. Card k (from 0) goes to the end of column k modulo
// `countInRow`, so the cards read row by row in the order they were made. The
// grid only grows. It starts hidden, as every window.
class StoreWindow : public Modules::UI::Windows::Window {
public:
    // The number of columns of a window whose template does not say.
    static constexpr std::int32_t DEFAULT_COUNT_IN_ROW = 3;

    // A new card from the card template, in the column its number falls into; the
    // column is made from the column template under the grid's container when it is
    // the first card there. Null when a template or the container is missing.
    View::StoreItemView* CreateStoreItemView();

    std::int32_t CountInRow() const { return countInRow_; }
    // The cards made so far.
    std::int32_t ViewsCount() const { return viewsCount_; }
    // The columns made so far, in the order made (null for one destroyed since).
    std::vector<Platform::Transform*> VerticalContainers() const;

    // Scene data, set when the window's object is built; `countInRow` is at least 1
    // (the template reader refuses less).
    void SetCountInRow(std::int32_t countInRow) { countInRow_ = countInRow; }
    void SetStoreItemViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> cardTemplate);
    void SetVerticalContainerTemplate(std::shared_ptr<const Platform::ObjectTemplate> columnTemplate);
    void SetStoreItemViewsContainer(Platform::GameObject& container);

private:
    std::int32_t countInRow_ = DEFAULT_COUNT_IN_ROW;
    std::shared_ptr<const Platform::ObjectTemplate> storeItemViewTemplate_;
    std::shared_ptr<const Platform::ObjectTemplate> verticalContainerTemplate_;
    Platform::Handle<Platform::GameObject> storeItemViewsContainer_;
    std::int32_t viewsCount_ = 0;
    std::vector<Platform::Handle<Platform::GameObject>> verticalContainers_;
};

}  // namespace Store::Windows
