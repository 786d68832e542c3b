/*
 * Checks a dropdown through simulated pointer input and through its setters. SetUp builds one with
 * three options and records each index it announces in `changes`, so a test can compare the value
 * held with the changes reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "support/UIFixture.h"

namespace {

using Platform::UI::Dropdown;

class DropdownTest : public Support::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = &MakeCanvas();
        // 200 x 40 at (100, 500): the open list's rows are 40 high, from y 500 downwards.
        dropdown = &MakeWidget<Dropdown>("Languages", canvas->gameObject(), {100, 500, 200, 40});
        dropdown->AddOptions(std::vector<std::string>{"EN", "DE", "FR"});
        connections.push_back(
            dropdown->onValueChanged.Connect([this](int index) { changes.push_back(index); }));
    }

    Platform::UI::Canvas* canvas = nullptr;
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
    std::vector<Platform::Connection> connections;
};

TEST_F(DropdownTest, AClickOpensTheListAndAPressOnAnOptionChoosesIt) {
    auto& caption =
        MakeRect("caption", dropdown->gameObject(), {0, 0, 200, 40}).AddComponent<Platform::UI::Text>();
    dropdown->SetCaptionText(&caption);
    EXPECT_EQ(caption.text(), "EN");

    events.Tap(scene(), {150, 520});
    EXPECT_TRUE(dropdown->IsExpanded());
    // The first row covers y 460 to 500 and the second 420 to 460, so 430 falls on index 1.
    EXPECT_TRUE(events.Tap(scene(), {150, 430}));  // the second row: "DE"
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption.text(), "DE");
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(DropdownTest, APressOutsideTheOpenListClosesItAndReachesNothingBelow) {
    bool clicked = false;
    const Platform::Connection below =
        MakeWidget<Platform::UI::Button>("below", canvas->gameObject(), {0, 0, 50, 50}).onClick.Connect([&] {
            clicked = true;
        });
    dropdown->Show();
    // The tap counts as taken although no button is clicked: the open list uses it up to close
    // itself.
    EXPECT_TRUE(events.Tap(scene(), {10, 10}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, TheValueStaysInTheRangeOfTheOptions) {
    // With three options the last index is 2, so 7 becomes 2 and -1 becomes 0. Listeners are given
    // the corrected index, not the one asked for.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));

    // A silent change to 1 makes the reset by ClearOptions visible without adding to `changes`.
    dropdown->SetValueWithoutNotify(1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    // Without options the value can only be 0. It is 0 already, so nothing is announced.
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(DropdownTest, ANonInteractableDropdownDoesNotOpen) {
    dropdown->SetInteractable(false);
    events.Click(*dropdown);
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
