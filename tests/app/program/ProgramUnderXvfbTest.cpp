// The program in a real window on a virtual display: a scripted session that
// taps the character until its energy runs out, then a second run over the
// same saves; a session that shops in the store; one that rates the game.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/common/keys/SaveKeys.h"
#include "game/core/player/data/PlayerData.h"
#include "game/features/roulette/data/RouletteData.h"
#include "game/features/settings/data/SettingsData.h"
#include "game/features/tasks/data/TasksData.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/serialization/ByteCode.h"
#include "platform/serialization/JsonReader.h"
#include "support/StandInOpener.h"
#include "support/TempDirectory.h"

namespace {

struct Region {
    int x, y, width, height;
};

// The character stands in the middle of the screen; the coin and experience
// panels are at the top (window pixels, from the top-left).
constexpr Region kCharacter{200, 410, 140, 140};
constexpr Region kBalances{20, 196, 500, 184};

bool HaveVirtualDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

int RunInWindow(const std::filesystem::path& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder.string() +
                                "' && ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                                "SDL_AUDIODRIVER=dummy xvfb-run -a '" ZINDARA_PROGRAM "' " +
                                arguments + " >out.txt 2>err.txt";
    return std::system(command.c_str());
}

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) : surface_(IMG_Load(file.c_str())) {
        if (surface_) {
            surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
    }
    bool Loaded() const { return surface_ != nullptr; }

    std::uint32_t At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    // How many distinct colours the region holds.
    std::size_t Colours(Region region) const {
        std::set<std::uint32_t> seen;
        for (int y = region.y; y < region.y + region.height; ++y) {
            for (int x = region.x; x < region.x + region.width; ++x) {
                seen.insert(At(x, y));
            }
        }
        return seen.size();
    }
    bool SameIn(const Picture& other, Region region) const {
        for (int y = region.y; y < region.y + region.height; ++y) {
            for (int x = region.x; x < region.x + region.width; ++x) {
                if (At(x, y) != other.At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    Platform::Sdl::SurfacePtr surface_;
};

TEST(ProgramUnderXvfb, ATappingSessionIsDrawnAndItsBalancesAreShownAgainByTheNextRun) {
    if (!HaveVirtualDisplay()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    Testing::TempDirectory folder;
    {
        std::ofstream script(folder / "taps.txt");
        // Thirty taps, one every other frame: twenty are paid, the rest warn.
        for (int tap = 0; tap < 30; ++tap) {
            script << 5 + tap * 2 << " tap 270 480\n";
        }
    }
    // The flights and the warning are over long before the last frame.
    ASSERT_EQ(
        RunInWindow(folder.Path(), "--frames 240 --script taps.txt --screenshot played.png --data-dir data"),
        0);
    ASSERT_EQ(RunInWindow(folder.Path(), "--frames 3 --screenshot again.png --data-dir data"), 0);
    ASSERT_EQ(RunInWindow(folder.Path(), "--frames 3 --screenshot fresh.png --data-dir fresh"), 0);

    const Picture played(folder / "played.png");
    const Picture again(folder / "again.png");
    const Picture fresh(folder / "fresh.png");
    ASSERT_TRUE(played.Loaded() && again.Loaded() && fresh.Loaded());

    // The scene is drawn: the character is more than one flat colour.
    EXPECT_GT(played.Colours(kCharacter), 20u);
    // The second run shows the balances the first one ended with, which are
    // not those of a new player.
    EXPECT_TRUE(again.SameIn(played, kBalances));
    EXPECT_FALSE(fresh.SameIn(again, kBalances));
}

TEST(ProgramUnderXvfb, ALandscapeWindowShowsTheWholeLayoutBetweenBarsAndTapsReachTheCharacter) {
    if (!HaveVirtualDisplay()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    Testing::TempDirectory folder;
    // 1280x720 shows the layout at 3/4 of its size from x 437: the character's
    // middle (270, 480) of the layout is window pixel (639.5, 360).
    folder.Write("taps.txt", "5 tap 640 360\n7 tap 640 360\n9 tap 640 360\n");
    ASSERT_EQ(RunInWindow(folder.Path(),
                          "--size 1280x720 --frames 120 --script taps.txt --screenshot tapped.png "
                          "--data-dir tapped"),
              0);
    ASSERT_EQ(
        RunInWindow(folder.Path(), "--size 1280x720 --frames 120 --screenshot fresh.png --data-dir fresh"),
        0);
    const Picture tapped(folder / "tapped.png");
    const Picture fresh(folder / "fresh.png");
    ASSERT_TRUE(tapped.Loaded() && fresh.Loaded());

    constexpr Region kLeftBar{0, 0, 437, 720};
    constexpr Region kRightBar{842, 0, 438, 720};
    constexpr Region kScaledCharacter{437 + 150, 307, 105, 105};
    constexpr Region kScaledBalances{437 + 15, 147, 375, 138};
    EXPECT_EQ(tapped.Colours(kLeftBar), 1u);
    EXPECT_EQ(tapped.Colours(kRightBar), 1u);
    EXPECT_EQ(tapped.At(0, 0), tapped.At(1279, 719)) << "both bars are the same black";
    EXPECT_GT(tapped.Colours(kScaledCharacter), 20u);
    EXPECT_FALSE(tapped.SameIn(fresh, kScaledBalances)) << "the taps paid nothing";
}

// The player record the run in `folder` saved under `data`.
Player::Data::PlayerData SavedPlayer(const std::filesystem::path& data) {
    std::ifstream file(data / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(file);
    const std::string entry =
        prefs.at("entries").at(std::string(Common::Keys::SaveKeys::PLAYER_DATA_SAVE_KEY)).get<std::string>();
    return Platform::Serialization::ParseJson<Player::Data::PlayerData>(
        Platform::Serialization::DecodeByteCode(entry));
}

// Where the store's cards put their purchase buttons (window pixels): the first row,
// with the screen laid out below the top banner's strip.
constexpr int kFirstRowButtonsY = 420;
constexpr int kSecondColumnX = 270;
constexpr int kThirdColumnX = 443;
// The close button of a full-screen advert.
constexpr int kAdvertCloseX = 497;
constexpr int kAdvertCloseY = 67;
// The store grid, between the header (under the banner) and the navigation bar.
constexpr Region kGrid{15, 188, 510, 556};

TEST(ProgramUnderXvfb, AShoppingSessionBuysForCoinsAndForAVideoAndTheNextRunKeepsThePurchases) {
    if (!HaveVirtualDisplay()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    Testing::TempDirectory folder;
    {
        std::ofstream script(folder / "shop.txt");
        // Twenty paid taps: 20 coins, and the energy nearly gone.
        for (int tap = 0; tap < 20; ++tap) {
            script << 5 + tap * 2 << " tap 270 480\n";
        }
        script << "50 press StoreButton\n"
               // The first card refills the energy for 10 coins.
               << "55 press PurchaseButton\n"
               // The third card's video (ready 1.5 s after start, 5 s long) pays 15 coins.
               << "120 tap " << kThirdColumnX << " " << kFirstRowButtonsY << "\n"
               << "450 tap " << kAdvertCloseX << " " << kAdvertCloseY
               << "\n"
               // With them the second card's 25 coins are there: the energy cap grows by 5.
               << "470 tap " << kSecondColumnX << " " << kFirstRowButtonsY << "\n";
    }
    ASSERT_EQ(
        RunInWindow(folder.Path(), "--frames 500 --script shop.txt --screenshot store.png --data-dir data"),
        0);
    const Player::Data::PlayerData bought = SavedPlayer(folder / "data");
    ASSERT_EQ(RunInWindow(folder.Path(), "--frames 3 --screenshot again.png --data-dir data"), 0);
    const Player::Data::PlayerData kept = SavedPlayer(folder / "data");

    // Only with the video's coins could the bigger tank be bought.
    ASSERT_EQ(bought.resources.size(), 1u);
    EXPECT_FLOAT_EQ(bought.resources[0].amount.max, 25.0f);
    ASSERT_FALSE(bought.currencies.empty());
    // 20 taps, 15 from the video and a coin a second of mining, less 10 and 25.
    EXPECT_LT(bought.currencies[0].value, 15.0f);
    ASSERT_EQ(kept.resources.size(), 1u);
    EXPECT_FLOAT_EQ(kept.resources[0].amount.max, 25.0f);

    // The store's grid was drawn: cards, icons and texts in many colours.
    const Picture store(folder / "store.png");
    ASSERT_TRUE(store.Loaded());
    EXPECT_GT(store.Colours(kGrid), 50u);
}

// The settings record the run in `folder` saved under `data`.
Settings::Data::SettingsData SavedSettings(const std::filesystem::path& data) {
    std::ifstream file(data / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(file);
    const std::string entry = prefs.at("entries")
                                  .at(std::string(Common::Keys::SaveKeys::SETTINGS_DATA_SAVE_KEY))
                                  .get<std::string>();
    return Platform::Serialization::ParseJson<Settings::Data::SettingsData>(
        Platform::Serialization::DecodeByteCode(entry));
}

TEST(ProgramUnderXvfb, MusicSwitchedOffInTheSettingsIsSavedAndShownOffByTheNextRun) {
    if (!HaveVirtualDisplay()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    Testing::TempDirectory folder;
    folder.Write("off.txt", "4 press SettingsButton\n6 press MusicToggle\n");
    folder.Write("look.txt", "4 press SettingsButton\n6 press PrivacyPolicyButton\n");
    const Testing::StandInOpener opener;
    ASSERT_EQ(RunInWindow(folder.Path(), "--frames 10 --script off.txt --data-dir data"), 0);
    const Settings::Data::SettingsData saved = SavedSettings(folder / "data");
    EXPECT_FALSE(saved.isMusicEnabled);
    EXPECT_TRUE(saved.isSoundsEnabled);
    EXPECT_TRUE(saved.isVibrationsEnabled);

    ASSERT_EQ(
        RunInWindow(folder.Path(), "--frames 10 --script look.txt --screenshot again.png --data-dir data"),
        0);
    EXPECT_FALSE(SavedSettings(folder / "data").isMusicEnabled);
    const Picture again(folder / "again.png");
    ASSERT_TRUE(again.Loaded());
    // The switches' faces (window pixels): the sounds one is on, the music one off.
    EXPECT_NE(again.At(390, 160), again.At(390, 256));
    EXPECT_EQ(again.At(390, 160), again.At(390, 352)) << "sounds and vibrations are both on";
    // The privacy button handed the configured link to the desktop's opener.
    EXPECT_EQ(opener.WaitForArguments(), "https://zindara.example.com/privacy-policy\n");
}

// The tasks record the run saved under `data`.
Tasks::Data::TasksData SavedTasks(const std::filesystem::path& data) {
    std::ifstream file(data / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(file);
    const std::string entry =
        prefs.at("entries").at(std::string(Common::Keys::SaveKeys::TASKS_SAVE_KEY)).get<std::string>();
    return Platform::Serialization::ParseJson<Tasks::Data::TasksData>(
        Platform::Serialization::DecodeByteCode(entry));
}

// The rate row's Go button on the tasks screen (window pixels).
constexpr int kRateGoX = 443;
constexpr int kRateGoY = 664;
// The dialog's row of five stars.
constexpr Region kStars{80, 475, 380, 60};

TEST(ProgramUnderXvfb, RatingFiveStarsFromTheTasksScreenOpensTheStorePageAndCompletesTheRateTask) {
    if (!HaveVirtualDisplay()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    Testing::TempDirectory folder;
    const std::string choose = "4 press TasksButton\n8 tap " + std::to_string(kRateGoX) + " " +
                               std::to_string(kRateGoY) + "\n12 press Star5\n";
    folder.Write("choose.txt", choose);
    folder.Write("rate.txt", choose + "14 press RateButton\n");
    const Testing::StandInOpener opener;

    ASSERT_EQ(
        RunInWindow(folder.Path(), "--frames 16 --script choose.txt --screenshot rateus.png --data-dir look"),
        0);
    const Picture dialog(folder / "rateus.png");
    ASSERT_TRUE(dialog.Loaded());
    EXPECT_GT(dialog.Colours(kStars), 20u) << "the dialog's stars are drawn over the tasks screen";
    EXPECT_EQ(opener.Arguments(), "") << "choosing a star opens nothing";

    ASSERT_EQ(RunInWindow(folder.Path(), "--frames 20 --script rate.txt --data-dir data"), 0);
    EXPECT_EQ(opener.WaitForArguments(), "https://play.example.com/store/apps/details?id=com.zindara.game\n");
    int rateRows = 0;
    for (const auto& task : SavedTasks(folder / "data").taskDatas) {
        if (const auto rate = std::dynamic_pointer_cast<Tasks::Data::SimpleTaskData>(task)) {
            ++rateRows;
            EXPECT_TRUE(rate->isDone);
            EXPECT_FALSE(rate->isClaimed);
        }
    }
    EXPECT_EQ(rateRows, 1) << "the shipped tasks hold one rate row";
}

// The saved spin count of the prize wheel in the saves folder `data`; -1 when none is saved.
int SavedSpinCount(const std::filesystem::path& data) {
    std::ifstream file(data / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(file);
    const auto& entries = prefs.at("entries");
    const std::string key(Common::Keys::SaveKeys::ROULETTE_SAVE_KEY);
    if (!entries.contains(key)) {
        return -1;
    }
    return Platform::Serialization::ParseJson<Roulette::Data::RouletteData>(
               Platform::Serialization::DecodeByteCode(entries.at(key).get<std::string>()))
        .spinCount;
}

// The wheel between the header and the spin button (window pixels).
constexpr Region kWheel{60, 200, 420, 420};

TEST(ProgramUnderXvfb, APrizeWheelSessionSpinsFreeThenForAVideoPaysThePrizesAndTheNextRunKeepsTheCount) {
    if (!HaveVirtualDisplay()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    Testing::TempDirectory folder;
    // Two seconds into the first spin.
    folder.Write("turn.txt", "30 press RouletteButton\n40 press SpinButton\n");
    ASSERT_EQ(RunInWindow(folder.Path(),
                          "--frames 160 --script turn.txt --screenshot turning.png --data-dir turning"),
              0);
    // Three free spins of nine seconds each; the fourth needs the video (ready 1.5 s
    // after start, 5 s long), closed once it has played, and then turns and flips.
    // Experience prizes may raise the level, whose interstitial is closed before
    // each press and before the last frame.
    {
        std::ofstream script(folder / "spins.txt");
        script << "30 press RouletteButton\n";
        for (const int frame : {40, 600, 1160, 1720}) {
            script << frame - 5 << " tap " << kAdvertCloseX << " " << kAdvertCloseY << "\n"
                   << frame << " press SpinButton\n";
        }
        script << "2050 tap " << kAdvertCloseX << " " << kAdvertCloseY << "\n"
               << "2600 tap " << kAdvertCloseX << " " << kAdvertCloseY << "\n";
    }
    ASSERT_EQ(RunInWindow(folder.Path(),
                          "--frames 2640 --script spins.txt --screenshot flipped.png --data-dir data"),
              0);
    const int spun = SavedSpinCount(folder / "data");
    const Player::Data::PlayerData paid = SavedPlayer(folder / "data");
    ASSERT_EQ(RunInWindow(folder.Path(), "--frames 3 --screenshot again.png --data-dir data"), 0);

    EXPECT_EQ(spun, 4);
    EXPECT_EQ(SavedSpinCount(folder / "data"), 4);
    // Four prizes of at least 10 each, in coins or experience (a level spends 50).
    float prizes = 0.0f;
    for (const auto& currency : paid.currencies) {
        prizes += currency.value;
    }
    EXPECT_GE(prizes + 50.0f * static_cast<float>(paid.level), 40.0f);

    const Picture turning(folder / "turning.png");
    const Picture flipped(folder / "flipped.png");
    ASSERT_TRUE(turning.Loaded() && flipped.Loaded());
    EXPECT_GT(turning.Colours(kWheel), 50u);
    EXPECT_GT(flipped.Colours(kWheel), 50u);
    EXPECT_FALSE(flipped.SameIn(turning, kWheel));
}

}  // namespace
