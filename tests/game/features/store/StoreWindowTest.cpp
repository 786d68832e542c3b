// The store window as the shipped templates build it: the grid of columns and cards,
// and the template's own checks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/store/view/StoreItemView.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/TempDirectory.h"
#include "support/UIFixture.h"
#include "support/game/StoreWorld.h"

namespace {

using Store::View::StoreItemView;
using Store::Windows::StoreWindow;
using ::testing::HasSubstr;

// The tests add cards through the window's CreateStoreItemView and then look at where they ended
// up, first as children of the columns and then as rectangles on screen. No items or purchases are
// involved.
class StoreWindowTest : public Support::UITest {
protected:
    Support::Game::StoreWorld world{scene()};
};

// Which cards (by the order they were made) each column holds, top to bottom.
std::vector<std::vector<int>> Columns(StoreWindow& window, const std::vector<StoreItemView*>& cards) {
    std::vector<std::vector<int>> columns;
    for (Platform::Transform* column : window.VerticalContainers()) {
        std::vector<int> held;
        for (Platform::Transform* child : column->children()) {
            // Cards are matched by address. A child without the card component yields null, which
            // matches none of the cards and is left out of the column.
            const auto* card = child->gameObject().GetComponent<StoreItemView>();
            for (std::size_t index = 0; index < cards.size(); ++index) {
                if (cards[index] == card) {
                    held.push_back(static_cast<int>(index));
                }
            }
        }
        // Empty columns are recorded too. The cases expect {{0}, {1}} for 2 cards in rows of 3, so
        // a third column must not exist until a card needs it.
        columns.push_back(held);
    }
    return columns;
}

TEST_F(StoreWindowTest, CardKGoesToTheEndOfColumnKModuloTheCountInRow) {
    // With 7 cards and 3 in a row, card 4 goes to column 4 % 3 = 1, under card 1, which gives {1,
    // 4}. With 1 in a row every remainder is 0 and a single column takes all the cards.
    const struct {
        int cards;
        int countInRow;
        std::vector<std::vector<int>> columns;
    } cases[] = {
        {7, 3, {{0, 3, 6}, {1, 4}, {2, 5}}}, {2, 3, {{0}, {1}}}, {1, 3, {{0}}},
        {7, 1, {{0, 1, 2, 3, 4, 5, 6}}},     {2, 1, {{0, 1}}},   {1, 1, {{0}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.cards) + " cards in " + std::to_string(test.countInRow) +
                     " columns");
        // Each case gets its own store, so the placement starts again from card 0 with no columns
        // left by the case before.
        Support::Game::StoreWorld store{scene()};
        StoreWindow& window = store.Window();
        // Set before the first card is made, since the column of each card is worked out from this
        // count.
        window.SetCountInRow(test.countInRow);
        std::vector<StoreItemView*> cards;
        for (int card = 0; card < test.cards; ++card) {
            cards.push_back(window.CreateStoreItemView());
            ASSERT_NE(cards.back(), nullptr);
        }
        EXPECT_EQ(window.ViewsCount(), test.cards);
        EXPECT_EQ(Columns(window, cards), test.columns);
    }
}

TEST_F(StoreWindowTest, TheShippedGridShowsColumnsSideBySideSoTheCardsReadRowByRow) {
    StoreWindow& window = world.Window();
    // The loops below are written for three columns, so a different shipped value has to stop the
    // test here.
    ASSERT_EQ(window.CountInRow(), 3);
    std::vector<Platform::Rect> bounds;
    for (int card = 0; card < 6; ++card) {
        StoreItemView* view = window.CreateStoreItemView();
        ASSERT_NE(view, nullptr);
        // Bounds are kept in the order of creation, so the card at a given row and column is at
        // row * 3 + column: card 4 is row 1, column 1.
        bounds.push_back(view->gameObject().GetComponent<Platform::UI::RectTransform>()->worldBounds());
    }
    // Left to right along a row, the second row under the first, nothing overlapping.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column + 1 < 3; ++column) {
            const Platform::Rect& left = bounds[row * 3 + column];
            const Platform::Rect& right = bounds[row * 3 + column + 1];
            EXPECT_LE(left.xMax(), right.x) << "row " << row;
            EXPECT_FLOAT_EQ(left.y, right.y) << "row " << row;
        }
    }
    for (int column = 0; column < 3; ++column) {
        // The y axis points up: the top edge of the second row must be at or below the lower edge
        // of the first. Edges that touch are allowed.
        EXPECT_LE(bounds[3 + column].yMax(), bounds[column].y) << "column " << column;
    }
}

TEST(StoreWindowTemplate, ACountInRowBelowOneIsALoadErrorNamingTheFileAndTheField) {
    // Zero and a negative number are both tried, so a check for zero alone would not pass.
    for (const int countInRow : {0, -2}) {
        SCOPED_TRACE(countInRow);
        Testing::TempDirectory assets;
        assets.Write("windows/StoreWindow.json", R"({"name": "StoreWindow", "components": [
            {"type": "StoreWindow", "countInRow": )" +
                                                     std::to_string(countInRow) + "}]}");
        Support::Game::StoreTemplates templates;
        Platform::TemplateLoader loader{assets.Path(), templates.types};
        Platform::Scene scene;

        try {
            // Loading and instantiating are both inside the try block, so the error may come from
            // either step.
            scene.Instantiate(*loader.Load("windows/StoreWindow.json"));
            FAIL() << "no error";
        } catch (const Platform::ComponentDataError& error) {
            // The message must name the file, the field and the smallest allowed value, which is
            // what someone editing the template needs to find the mistake.
            EXPECT_THAT(error.what(), HasSubstr("windows/StoreWindow.json"));
            EXPECT_THAT(error.what(), HasSubstr("\"countInRow\""));
            EXPECT_THAT(error.what(), HasSubstr("at least 1"));
        }
    }
}

}  // namespace
