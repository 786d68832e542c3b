/*
 * Checks the home window that the windows manager builds from a JSON template: its wiring, layout,
 * written values, lookups by key, nickname input and the refusal of broken templates. A test gets
 * the window from the manager, writes through the window's setters and reads the result back from
 * the labels, images and slider of its panels. Setters and transform lookups find a panel by its
 * key, while the tests pick panels by their position in the window's lists. The window starts
 * hidden, so tests that click or type open it first, and tests that measure controls update the
 * layout first. The first fixture uses the game's own template; the later two hand the manager
 * templates written in the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/windows/WindowArguments.h"
#include "game/core/CoreAssetTypes.h"
#include "game/core/common/keys/CommonKeys.h"
#include "game/core/items/CurrencyConfigurationSO.h"
#include "game/features/mining/view/AmountTexts.h"
#include "game/features/mining/view/CurrencyPanel.h"
#include "game/features/mining/view/ResourcePanel.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/ComponentDataError.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/SourceDirectory.h"
#include "support/UIFixture.h"
#include "support/game/HomeWindowWorld.h"

namespace {

using Common::Keys::CommonKeys;
using Mining::View::CurrencyPanel;
using Mining::View::ResourcePanel;
using Mining::Windows::MiningWindow;
using Modules::Common::Key;

// The home window made from the game's template by the windows manager.
class MiningWindowTest : public Support::UITest {
protected:
    // A null result becomes an exception, which GoogleTest reports as a failure of the running
    // test with this message, so the tests can use the reference without checking it.
    MiningWindow& Window() {
        MiningWindow* made = windows.Manager().GetWindow<MiningWindow>();
        if (made == nullptr) {
            throw std::logic_error("no home window");
        }
        return *made;
    }

    // The two overloads let a test read either kind of panel in the same way. Both dereference the
    // label at once, so the panel must have its label wired.
    static std::string TextOf(const CurrencyPanel& panel) { return panel.CurrencyTextLabel()->text(); }
    static std::string TextOf(const ResourcePanel& panel) { return panel.ResourceTextLabel()->text(); }

    Support::Game::HomeWindows windows{scene()};
};

// The null and size checks that later lines depend on are ASSERTs, which end the test at once; an
// EXPECT would carry on into a null pointer or past the end of a list.
TEST_F(MiningWindowTest, TheTemplateMakesAHiddenWindowWithEveryPanelWired) {
    MiningWindow& window = Window();

    EXPECT_FALSE(window.IsOpened());
    ASSERT_NE(window.Canvas(), nullptr);
    EXPECT_FALSE(window.Canvas()->enabled());

    const std::vector<CurrencyPanel*> currencies = window.CurrencyPanels();
    ASSERT_EQ(currencies.size(), 2u);
    // The order matters beyond this test: others take index 0 as the coin panel and index 1 as the
    // experience panel.
    EXPECT_EQ(currencies[0]->Key(), CommonKeys::CoinKey);
    EXPECT_EQ(currencies[1]->Key(), CommonKeys::ExperienceKey);
    const std::vector<ResourcePanel*> resources = window.ResourcePanels();
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0]->Key(), CommonKeys::EnergyKey);
    for (const CurrencyPanel* panel : currencies) {
        EXPECT_NE(panel->CurrencyTextLabel(), nullptr);
    }
    ASSERT_NE(resources[0]->ResourceTextLabel(), nullptr);
    ASSERT_NE(resources[0]->FillImage(), nullptr);
    // The image has to be of the filled type because the window shows the energy level through its
    // fill amount, which other tests compare with amount divided by capacity.
    EXPECT_EQ(resources[0]->FillImage()->type(), Platform::UI::ImageType::Filled);
    EXPECT_NE(window.LevelProgressBar(), nullptr);
    EXPECT_NE(window.LevelTextLabel(), nullptr);
}

TEST_F(MiningWindowTest, OnAPhoneScreenEveryControlLiesOnScreenWithoutCoveringAnother) {
    MiningWindow& window = Window();
    // The window is not opened in this test, so the layout is brought up to date by hand before
    // any bounds are read.
    window.Canvas()->UpdateLayout();
    const Platform::Rect screen{0, 0, 540, 960};
    std::vector<std::pair<std::string, Platform::Rect>> controls;
    for (const char* path : {"Nickname", "Coins", "Energy", "Experience"}) {
        Platform::GameObject* object = Platform::FindObject(window.gameObject(), path);
        ASSERT_NE(object, nullptr) << path;
        controls.emplace_back(path, object->GetComponent<Platform::UI::RectTransform>()->worldBounds());
    }
    // Starting j at i + 1 compares each pair once and no control with itself: four controls give
    // six pairs.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Platform::Rect& a = controls[i].second;
        // The rectangles are aligned with the axes, so two opposite corners on screen mean that
        // the whole control is on screen.
        EXPECT_TRUE(screen.Contains({a.x, a.y}) && screen.Contains({a.xMax(), a.yMax()}))
            << controls[i].first;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Platform::Rect& b = controls[j].second;
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Touching edges count as apart: a control that ends at x = 100 does not cover one
            // that starts at x = 100.
            const bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
            EXPECT_TRUE(apart) << controls[i].first << " covers " << controls[j].first;
        }
    }
}

TEST_F(MiningWindowTest, EveryPanelShowsTheIconItsCurrencyIsConfiguredWithAndTheLevelNumberHasALabel) {
    Platform::AssetTypes types;
    // The types must be registered before the loader is built, because the loader takes over the
    // registry by move.
    Game::RegisterCoreAssetTypes(types);
    Platform::AssetLoader loader(Testing::SourceDirectory() / "assets", std::move(types));
    const auto configuration = loader.Load<Items::Currency::Configs::CurrencyConfigurationSO>(
        "configs/CurrencyConfigurationSO.json");
    MiningWindow& window = Window();

    // Currency and resource panels are gathered into one list of key and object, so that the same
    // icon check runs over both kinds.
    std::vector<std::pair<Key, Platform::GameObject*>> panels;
    for (CurrencyPanel* panel : window.CurrencyPanels()) {
        panels.emplace_back(panel->Key(), &panel->gameObject());
    }
    for (ResourcePanel* panel : window.ResourcePanels()) {
        panels.emplace_back(panel->Key(), &panel->gameObject());
    }
    ASSERT_EQ(panels.size(), 3u);
    for (const auto& [key, panel] : panels) {
        Platform::GameObject* icon = Platform::FindObject(*panel, "Icon");
        ASSERT_NE(icon, nullptr) << panel->name();
        ASSERT_NE(icon->GetComponent<Platform::UI::Image>(), nullptr) << panel->name();
        // The expected sprite is looked up by the panel's own key, so two swapped icons fail even
        // though both exist. The energy icon comes from the currency configuration too, although
        // energy is shown by a resource panel.
        EXPECT_EQ(icon->GetComponent<Platform::UI::Image>()->sprite(),
                  configuration->CurrencyConfigs().at(key).icon)
            << panel->name();
    }

    // The label sits beside the number, neither covering the other nor the bar.
    window.Canvas()->UpdateLayout();
    Platform::GameObject* label = Platform::FindObject(window.gameObject(), "Experience/LevelLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Platform::UI::Text>()->text(), "Level");
    // The result of the search is dereferenced directly, so each path passed in must exist in the
    // template and carry a RectTransform.
    const auto bounds = [&](const char* path) {
        return Platform::FindObject(window.gameObject(), path)
            ->GetComponent<Platform::UI::RectTransform>()
            ->worldBounds();
    };
    const Platform::Rect labelBounds = bounds("Experience/LevelLabel");
    const Platform::Rect levelBounds = bounds("Experience/Level");
    const Platform::Rect barBounds = bounds("Experience/Bar");
    // Together the two comparisons fix the order from left to right as label, number, bar. Equal
    // edges are allowed.
    EXPECT_LE(labelBounds.xMax(), levelBounds.x);
    EXPECT_LE(levelBounds.xMax(), barBounds.x);
}

TEST_F(MiningWindowTest, WritesReachThePanelOfTheirKeyAndTheLevelControls) {
    MiningWindow& window = Window();

    // The nearest float to 2.0005 lies slightly below it, at about 2.00049996, so three decimals
    // give "2.000" and not "2.001". The zeros stay in that text, while 12.5 is written with one
    // decimal and 10 with none.
    window.SetCurrencyText(CommonKeys::CoinKey, 2.0005f);
    window.SetCurrencyText(CommonKeys::ExperienceKey, 12.5f);
    window.SetResource(CommonKeys::EnergyKey, {7.5f, 10.0f});
    window.SetLevelText(3);
    window.SetLevelProgress(40.0f, 100.0f);

    EXPECT_EQ(TextOf(*window.CurrencyPanels()[0]), "2.000");
    EXPECT_EQ(TextOf(*window.CurrencyPanels()[1]), "12.5");
    EXPECT_EQ(TextOf(*window.ResourcePanels()[0]), "7.5/10");
    // 7.5 of 10 fills the image to 0.75.
    EXPECT_FLOAT_EQ(window.ResourcePanels()[0]->FillImage()->fillAmount(), 0.75f);
    EXPECT_EQ(window.LevelTextLabel()->text(), "3");
    EXPECT_FLOAT_EQ(window.LevelProgressBar()->maxValue(), 100.0f);
    EXPECT_FLOAT_EQ(window.LevelProgressBar()->value(), 40.0f);
}

TEST_F(MiningWindowTest, TheProgressBarTakesItsMaximumBeforeItsValue) {
    MiningWindow& window = Window();
    // Leaves a maximum of 100 on the bar for the next call to meet.
    window.SetLevelProgress(10.0f, 100.0f);

    // With the value set first, the old maximum of 100 would have cut it.
    window.SetLevelProgress(150.0f, 200.0f);
    EXPECT_FLOAT_EQ(window.LevelProgressBar()->value(), 150.0f);

    // A value beyond the maximum is kept within it by the bar.
    window.SetLevelProgress(120.0f, 100.0f);
    EXPECT_FLOAT_EQ(window.LevelProgressBar()->value(), 100.0f);
}

TEST_F(MiningWindowTest, AResourceWithoutCapacityOrNumberShowsAnEmptyBarAndTheFallbackText) {
    MiningWindow& window = Window();
    ResourcePanel& energy = *window.ResourcePanels()[0];

    // Dividing 1 by a capacity of 0 gives no usable share, so the fill has to be 0, while the text
    // still shows both numbers as they were given.
    window.SetResource(CommonKeys::EnergyKey, {1.0f, 0.0f});
    EXPECT_FLOAT_EQ(energy.FillImage()->fillAmount(), 0.0f);
    EXPECT_EQ(TextOf(energy), "1/0");

    // An amount that is not a number also leaves the bar empty. Only the amount's half of the text
    // falls back to "--"; the capacity is still written as 10.
    window.SetResource(CommonKeys::EnergyKey, {std::nanf(""), 10.0f});
    EXPECT_FLOAT_EQ(energy.FillImage()->fillAmount(), 0.0f);
    EXPECT_EQ(TextOf(energy), "--/10");

    // 1e30 is a finite float, yet it is shown as the fallback text, so the fallback is not limited
    // to values that are not numbers.
    window.SetCurrencyText(CommonKeys::CoinKey, 1e30f);
    EXPECT_EQ(TextOf(*window.CurrencyPanels()[0]), Mining::View::AmountTexts::FALLBACK_TEXT);
}

TEST_F(MiningWindowTest, AKeyWithoutAPanelChangesNothingAndIsNotFound) {
    MiningWindow& window = Window();
    // None of the three panels of the game's template carries this key.
    const Key unknown{0, 7};

    window.SetCurrencyText(unknown, 5.0f);
    window.SetResource(unknown, {1.0f, 2.0f});
    // A resource key is not looked up among the currency panels, nor the other way round.
    window.SetCurrencyText(CommonKeys::EnergyKey, 5.0f);
    window.SetResource(CommonKeys::CoinKey, {1.0f, 2.0f});

    // These are the texts the panels start with, so finding them here shows that none of the four
    // writes above reached a panel.
    EXPECT_EQ(TextOf(*window.CurrencyPanels()[0]), "0");
    EXPECT_EQ(TextOf(*window.CurrencyPanels()[1]), "0");
    EXPECT_EQ(TextOf(*window.ResourcePanels()[0]), "0/0");
    // The pointer starts out non-null on purpose: a failed lookup must set it to null, and a
    // pointer that was null already could not show that. It is filled again before the second
    // lookup for the same reason.
    Platform::Transform* transform = &window.gameObject().transform();
    EXPECT_FALSE(window.TryGetCurrencyPanelTransform(unknown, transform));
    EXPECT_EQ(transform, nullptr);
    transform = &window.gameObject().transform();
    EXPECT_FALSE(window.TryGetResourcePanelTransform(CommonKeys::CoinKey, transform));
    EXPECT_EQ(transform, nullptr);
}

TEST_F(MiningWindowTest, PanelTransformsAreThoseOfThePanelsOfTheKey) {
    MiningWindow& window = Window();
    Platform::Transform* transform = nullptr;

    // The same variable serves both lookups, so the second must overwrite the experience panel's
    // transform with the energy panel's. Comparing addresses shows that the very transform of the
    // panel is returned and not an equal one.
    ASSERT_TRUE(window.TryGetCurrencyPanelTransform(CommonKeys::ExperienceKey, transform));
    EXPECT_EQ(transform, &window.CurrencyPanels()[1]->gameObject().transform());
    ASSERT_TRUE(window.TryGetResourcePanelTransform(CommonKeys::EnergyKey, transform));
    EXPECT_EQ(transform, &window.ResourcePanels()[0]->gameObject().transform());
}

TEST_F(MiningWindowTest, TheNicknameInputSubmitsWhatWasTypedAndTheWindowDoesNotShowANickname) {
    std::vector<Platform::Connection> connections;
    MiningWindow& window = Window();
    // The window is hidden until it is opened, and the clicks and keys below are meant for a field
    // the player can see.
    windows.manager->Open(window, Modules::UI::Windows::WindowArguments());
    std::vector<std::string> submitted;
    connections.push_back(window.OnNicknameSubmitted().Connect(
        [&](const std::string& nickname) { submitted.push_back(nickname); }));

    // The first round submits " Bo b " with both outer spaces, so the window does not trim what
    // was typed. The second round only removes one character and submits " Bo b", which shows that
    // the field keeps its text after a submission and that editing resumes at its end.
    events.ClickByName(scene(), "Nickname");
    events.TypeText(" Bo b ");
    events.PressKey(Platform::UI::EditKey::Return);
    events.ClickByName(scene(), "Nickname");
    events.PressKey(Platform::UI::EditKey::Backspace);
    events.PressKey(Platform::UI::EditKey::Return);

    EXPECT_EQ(submitted, (std::vector<std::string>{" Bo b ", " Bo b"}));
    const std::string before = TextOf(*window.CurrencyPanels()[0]);
    // The call is accepted but must not spill into other labels: the coin text stays as it was and
    // the level still reads "0".
    window.SetNicknameText("ignored");
    EXPECT_EQ(TextOf(*window.CurrencyPanels()[0]), before);
    EXPECT_EQ(window.LevelTextLabel()->text(), "0");
}

TEST_F(MiningWindowTest, AnEmptyNicknameFieldShowsAHintInPlaceOfABlankBox) {
    MiningWindow& window = Window();
    windows.manager->Open(window, Modules::UI::Windows::WindowArguments());
    auto* hint = Platform::FindObject(window.gameObject(), "Nickname/Placeholder");
    ASSERT_NE(hint, nullptr);
    const auto* hintText = hint->GetComponent<Platform::UI::Text>();
    ASSERT_NE(hintText, nullptr);
    EXPECT_EQ(hintText->text(), "Your name");
    EXPECT_TRUE(hintText->IsShown());

    events.ClickByName(scene(), "Nickname");
    events.TypeText("Bo");
    // The hint gives way as soon as the field holds text, and the typed letters appear in a
    // separate text object.
    EXPECT_FALSE(hintText->IsShown());
    EXPECT_EQ(Platform::FindObject(window.gameObject(), "Nickname/Text")
                  ->GetComponent<Platform::UI::Text>()
                  ->text(),
              "Bo");
    // One key press for each of the two letters typed; the hint returns once the field is empty
    // again.
    events.PressKey(Platform::UI::EditKey::Backspace);
    events.PressKey(Platform::UI::EditKey::Backspace);
    EXPECT_TRUE(hintText->IsShown());
}

TEST_F(MiningWindowTest, ASubmissionWithoutListenersIsNoError) {
    MiningWindow& window = Window();
    windows.manager->Open(window, Modules::UI::Windows::WindowArguments());
    // The click gives the field the focus, so that Return counts as a submission. Nothing is
    // connected to the window's signal at this point.
    events.ClickByName(scene(), "Nickname");
    EXPECT_NO_THROW(events.PressKey(Platform::UI::EditKey::Return));
}

// Two panels of one key, and one whose object is being destroyed, in a window
// written for the test.
class MiningWindowPanelsTest : public Support::UITest {
protected:
    // First and Second share the coin key, Third has the experience key, and Energy and Spare
    // share the energy key. The currency labels and Spare start with texts of their own, so a
    // panel that was not written can be told from one that was. Each test calls this once and
    // keeps the reference.
    MiningWindow& Window() {
        return *windows
                    .Manager({windows.templates.Read(R"({
            "name": "Home",
            "components": [
                {"type": "Canvas"},
                {"type": "MiningWindow", "canvas": "",
                 "currencyPanels": ["First", "Second", "Third"], "resourcePanels": ["Energy", "Spare"]}
            ],
            "children": [
                {"name": "First", "components": [{"type": "RichText", "text": "first"},
                    {"type": "CurrencyPanel", "Key": {"id": 0, "value": 0}, "currencyText": ""}]},
                {"name": "Second", "components": [{"type": "RichText", "text": "second"},
                    {"type": "CurrencyPanel", "Key": {"id": 0, "value": 0}, "currencyText": ""}]},
                {"name": "Third", "components": [{"type": "RichText", "text": "third"},
                    {"type": "CurrencyPanel", "Key": {"id": 0, "value": 1}, "currencyText": ""}]},
                {"name": "Energy", "components": [{"type": "RichText"}, {"type": "Image"},
                    {"type": "ResourcePanel", "Key": {"id": 1, "value": 0}, "resourceText": "", "fillImage": ""}]},
                {"name": "Spare", "components": [{"type": "RichText", "text": "spare"}, {"type": "Image"},
                    {"type": "ResourcePanel", "Key": {"id": 1, "value": 0}, "resourceText": "", "fillImage": ""}]}
            ]
        })")})
                    .GetWindow<MiningWindow>();
    }

    Support::Game::HomeWindows windows{scene()};
};

TEST_F(MiningWindowPanelsTest, OnlyTheFirstPanelOfAKeyIsWrittenOrFound) {
    MiningWindow& window = Window();
    // The lists follow the order of the paths in the template, so index 0 is First and index 1 is
    // Second.
    const std::vector<CurrencyPanel*> panels = window.CurrencyPanels();
    const std::vector<ResourcePanel*> resources = window.ResourcePanels();

    window.SetCurrencyText(CommonKeys::CoinKey, 4.0f);
    window.SetResource(CommonKeys::EnergyKey, {2.0f, 4.0f});

    EXPECT_EQ(panels[0]->CurrencyTextLabel()->text(), "4");
    // The second panel of the key keeps its starting text, which shows that a write stops at the
    // first match.
    EXPECT_EQ(panels[1]->CurrencyTextLabel()->text(), "second");
    EXPECT_EQ(resources[0]->ResourceTextLabel()->text(), "2/4");
    EXPECT_EQ(resources[1]->ResourceTextLabel()->text(), "spare");
    Platform::Transform* transform = nullptr;
    ASSERT_TRUE(window.TryGetCurrencyPanelTransform(CommonKeys::CoinKey, transform));
    EXPECT_EQ(transform, &panels[0]->gameObject().transform());
}

TEST_F(MiningWindowPanelsTest, ADestroyedPanelCountsAsNoPanel) {
    MiningWindow& window = Window();
    CurrencyPanel& third = *window.CurrencyPanels()[2];
    // Both references are taken while the panel is still in the window's list. They are valid only
    // until the step below removes the object, so the label is read before it and not after.
    Platform::UI::RichText& label = *third.CurrencyTextLabel();

    // Destroying only marks the object, and it goes away at the next step. The window must already
    // pass over the panel in between, although its label still exists and can be read.
    scene().Destroy(third.gameObject());
    window.SetCurrencyText(CommonKeys::ExperienceKey, 9.0f);
    Platform::Transform* transform = nullptr;
    EXPECT_FALSE(window.TryGetCurrencyPanelTransform(CommonKeys::ExperienceKey, transform));
    EXPECT_EQ(label.text(), "third");

    Step();  // the object is gone now
    window.SetCurrencyText(CommonKeys::ExperienceKey, 9.0f);
    EXPECT_FALSE(window.TryGetCurrencyPanelTransform(CommonKeys::ExperienceKey, transform));
    // Of the three panels in the template, the destroyed one has left the list as well, so
    // positions in a list taken earlier may no longer match.
    EXPECT_EQ(window.CurrencyPanels().size(), 2u);
}

}  // namespace

namespace {

// Home window entries that do not describe a window: each is refused, naming
// its field, when the window is first made.
class BrokenHomeTemplateTest : public Support::UITest,
                               public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    Support::Game::HomeWindows windows{scene()};
};

TEST_P(BrokenHomeTemplateTest, IsRefusedWithTheFieldWhenTheWindowIsMade) {
    const auto& [json, field] = GetParam();
    // This stands outside the try block, so the refusal has to come from making the window. An
    // error thrown while the template is read or handed over fails the test and does not pass for
    // the expected one.
    auto& manager = windows.Manager({windows.templates.Read(json)});
    try {
        manager.GetWindow<MiningWindow>();
        ADD_FAILURE() << "made a window from " << json;
    } catch (const Platform::ComponentDataError& error) {
        // The parameter only has to appear somewhere in the message. For a path that leads nowhere
        // useful it includes the quotes, so the message must quote the path itself.
        EXPECT_THAT(error.what(), ::testing::HasSubstr(field));
    }
    // Destroyed objects go away only with a step, so one is taken before checking that the failed
    // attempt left no window object in the scene. Each entry names its root "Home" for this search
    // to be meaningful.
    Step();
    EXPECT_EQ(scene().Find("Home"), nullptr);
}

// The entries cover a path without an object, an object without the needed component, a string
// where a list belongs, a component of the wrong type and a key whose id is text. In the last two
// the window's own entry is plain and the error lies in a panel component beside it, so one bad
// panel is enough to refuse the whole window.
INSTANTIATE_TEST_SUITE_P(
    Entries, BrokenHomeTemplateTest,
    ::testing::Values(
        std::pair{
            R"({"name": "Home", "components": [{"type": "MiningWindow", "currencyPanels": ["Nowhere"]}]})",
            "\"Nowhere\""},
        std::pair{R"({"name": "Home", "components": [{"type": "MiningWindow", "resourcePanels": ["Plain"]}],
                      "children": [{"name": "Plain"}]})",
                  "\"Plain\""},
        std::pair{R"({"name": "Home", "components": [{"type": "MiningWindow", "currencyPanels": "Coins"}]})",
                  "currencyPanels"},
        std::pair{R"({"name": "Home", "components": [{"type": "MiningWindow", "levelText": "Bar"}],
                      "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]})",
                  "levelText"},
        std::pair{R"({"name": "Home", "components": [{"type": "MiningWindow", "levelBar": ""}]})",
                  "levelBar"},
        std::pair{R"({"name": "Home", "components": [{"type": "MiningWindow"},
                      {"type": "CurrencyPanel", "Key": {"id": "coins"}}]})",
                  "Key"},
        std::pair{R"({"name": "Home", "components": [{"type": "MiningWindow"},
                      {"type": "ResourcePanel", "fillImage": "Missing"}]})",
                  "fillImage"}));

}  // namespace
