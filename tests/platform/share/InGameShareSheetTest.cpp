// The desktop's share sheet: what each target does, and how it reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/input/BackKey.h"
#include "platform/links/RecordingLinks.h"
#include "platform/render/OverlayStack.h"
#include "platform/share/InGameShareSheet.h"
#include "platform/share/ShareSheetOverlay.h"
#include "platform/ui/Screen.h"
#include "support/LogCapture.h"

namespace {

using Platform::ShareOutcome;
using Platform::ShareRequest;
using Platform::ShareResult;
using Platform::Vec2;
using testing::ElementsAre;

// Runs a real sheet against a recorded clipboard and recorded links. Results arrive through the
// request's callback, and only once the queue is drained, so tests that look at results must drain
// first.
class InGameShareSheetTest : public testing::Test {
protected:
    InGameShareSheetTest() {
        request.SetSubject("Zindara")
            .SetText("Join us and earn coins!")
            .SetLink("https://store.example.com/app?id=7")
            .SetCallback([this](const ShareResult& result) { results.push_back(result); });
    }

    // Shows the request, lets `act` end it, and gives the one result delivered.
    template <class Act>
    ShareResult ShareAnd(Act act) {
        sheet.Show(request);
        act();
        queue.Drain();
        // The count covers the whole test, so a test that calls this twice has to clear results in
        // between.
        EXPECT_EQ(results.size(), 1u);
        // A failed EXPECT does not stop the function, so the empty case is handled before back()
        // is called.
        return results.empty() ? ShareResult{} : results.back();
    }

    // The centre of the target's button, in screen units.
    Vec2 CentreOf(std::string_view name) const {
        // Call this only while the sheet is open, because the view is dereferenced as present.
        const std::optional<Platform::ShareSheetView> view = sheet.View();
        for (const auto& target : view->targets) {
            if (target.name == name) {
                return {target.area.x + target.area.width / 2, target.area.y + target.area.height / 2};
            }
        }
        ADD_FAILURE() << "no target " << name;
        return {};
    }

    // The queue, back key, links and clipboard members are declared before the sheet, which is
    // built from them; members are destroyed in reverse order, so they also outlast it.
    Platform::MainThreadQueue queue;
    Platform::BackKey back;
    std::shared_ptr<Platform::RecordingLinks> links = std::make_shared<Platform::RecordingLinks>();
    std::vector<std::string> clipboard;
    bool clipboardWorks = true;
    // The text is recorded even when the clipboard reports failure. The returned flag is what
    // decides between Shared and NotShared for "Copy link".
    Platform::InGameShareSheet sheet{queue, links,
                                     [this](const std::string& text) {
                                         clipboard.push_back(text);
                                         return clipboardWorks;
                                     },
                                     back};
    ShareRequest request;
    std::vector<ShareResult> results;
    Testing::LogCapture log;
};

TEST_F(InGameShareSheetTest, CopyLinkPutsTheTextAndTheLinkOnTheClipboardAndIsSharedWhenThatWorked) {
    EXPECT_EQ(ShareAnd([&] { sheet.PressTarget("Copy link"); }),
              (ShareResult{ShareOutcome::Shared, "Copy link"}));
    // The message is the text, one space, then the link.
    EXPECT_THAT(clipboard, ElementsAre("Join us and earn coins! https://store.example.com/app?id=7"));
    EXPECT_TRUE(links->opened().empty());
}

TEST_F(InGameShareSheetTest, CopyLinkIsNotSharedWhenTheClipboardRefusedTheText) {
    clipboardWorks = false;
    EXPECT_EQ(ShareAnd([&] { sheet.PressTarget("Copy link"); }),
              (ShareResult{ShareOutcome::NotShared, "Copy link"}));
}

TEST_F(InGameShareSheetTest, EmailOpensAMailtoLinkWithTheSubjectAndBodyPercentEncoded) {
    EXPECT_EQ(ShareAnd([&] { sheet.PressTarget("E-mail"); }), (ShareResult{ShareOutcome::Shared, "E-mail"}));
    // The link has no recipient. Spaces become %20 and not "+", and the reserved characters of the
    // shared link are encoded too, so its "?" and "=" cannot be read as part of the mailto query.
    EXPECT_THAT(links->opened(),
                ElementsAre("mailto:?subject=Zindara&body=Join%20us%20and%20earn%20coins%21%20"
                            "https%3A%2F%2Fstore.example.com%2Fapp%3Fid%3D7"));
    EXPECT_TRUE(clipboard.empty());
}

TEST_F(InGameShareSheetTest, EmailIsNotSharedWhenTheOpenerDidNotStart) {
    // The opener now reports that nothing was started, which must turn the result into NotShared.
    links->SetOpenerStarts(false);
    EXPECT_EQ(ShareAnd([&] { sheet.PressTarget("E-mail"); }),
              (ShareResult{ShareOutcome::NotShared, "E-mail"}));
}

TEST_F(InGameShareSheetTest, CancelIsNotSharedAndTouchesNeitherTheClipboardNorTheOpener) {
    EXPECT_EQ(ShareAnd([&] { sheet.PressTarget("Cancel"); }),
              (ShareResult{ShareOutcome::NotShared, "Cancel"}));
    EXPECT_TRUE(clipboard.empty());
    EXPECT_TRUE(links->opened().empty());
}

TEST_F(InGameShareSheetTest, DismissedWithTheBackKeyOrAPressOutsideItIsUndeterminedWithNoTarget) {
    // Press returning true shows that the open sheet had registered a back action. No target was
    // chosen, so the result names none.
    EXPECT_EQ(ShareAnd([&] { EXPECT_TRUE(back.Press()); }), (ShareResult{ShareOutcome::Undetermined, ""}));
    EXPECT_FALSE(back.HasAction()) << "a closed sheet withdraws its back action";
    results.clear();
    EXPECT_EQ(ShareAnd([&] {
                  // This point is outside the panel. The sheet still takes the press, so it does
                  // not fall through to what lies beneath.
                  EXPECT_TRUE(sheet.Press({0.5f, 0.9f}));
              }),
              (ShareResult{ShareOutcome::Undetermined, ""}));
}

TEST_F(InGameShareSheetTest, APressChoosesTheTargetUnderItAndElsewhereOnThePanelDoesNothing) {
    sheet.Show(request);
    const auto panel = sheet.View()->panel;
    // A hundredth in from a corner of the panel, clear of the buttons: the press is taken but the
    // sheet stays open.
    EXPECT_TRUE(sheet.Press({panel.x + 0.01f, panel.y + panel.height - 0.01f}));
    EXPECT_TRUE(sheet.isOpen());
    EXPECT_TRUE(sheet.Press(CentreOf("E-mail")));
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_FALSE(sheet.Press({0.5f, 0.5f})) << "a closed sheet takes no presses";
    queue.Drain();
    EXPECT_THAT(results, ElementsAre(ShareResult{ShareOutcome::Shared, "E-mail"}));
}

TEST_F(InGameShareSheetTest, AnUnknownTargetOrAClosedSheetTakesNoPressByName) {
    EXPECT_FALSE(sheet.PressTarget("Copy link"));
    sheet.Show(request);
    EXPECT_FALSE(sheet.PressTarget("Facebook"));
    // Names are matched with their exact case.
    EXPECT_FALSE(sheet.PressTarget("copy link"));
    EXPECT_TRUE(sheet.isOpen());
}

TEST_F(InGameShareSheetTest, TheSheetSharesTheRequestAsItWasWhenShown) {
    sheet.Show(request);
    // The request changes after Show, yet both the view and the clipboard must give the old text,
    // so the sheet may not read the caller's object again.
    request.SetText("changed").SetLink("https://example.com/other");
    EXPECT_EQ(sheet.View()->message, "Join us and earn coins! https://store.example.com/app?id=7");
    sheet.PressTarget("Copy link");
    EXPECT_THAT(clipboard, ElementsAre("Join us and earn coins! https://store.example.com/app?id=7"));
}

TEST_F(InGameShareSheetTest, ASecondShowIsRefusedWithOneErrorLine) {
    sheet.Show(request);
    sheet.Show(request);
    // ElementsAre with one element also fails on a second error line.
    EXPECT_THAT(log.AtLeast(Platform::LogLevel::Error),
                ElementsAre("Share sheet: a share is already open; this one was not shown"));
}

TEST_F(InGameShareSheetTest, ItsOverlayTakesEveryPressWhileOpenAndItsTargetsByNameFirst) {
    Platform::UI::Screen::SetSize(540, 960);
    Platform::OverlayStack overlays;
    // The inner shared_ptr owns nothing and just points at the fixture's sheet, so the overlay can
    // hold it without ever deleting a member of the fixture.
    const Platform::Registration shown = overlays.Add(std::make_shared<Platform::ShareSheetOverlay>(
        std::shared_ptr<Platform::InGameShareSheet>(std::shared_ptr<Platform::InGameShareSheet>{}, &sheet)));
    // While the sheet is closed, its overlay lets presses through, both by position and by name.
    EXPECT_FALSE(overlays.PointerDown({270, 480}));
    EXPECT_FALSE(overlays.PressByName("Copy link"));

    sheet.Show(request);
    EXPECT_TRUE(overlays.PressByName("Copy link"));
    // The press by name closed the first share, so this show is accepted even though the first
    // result still waits in the queue.
    sheet.Show(request);
    const Vec2 cancel = CentreOf("Cancel");
    // The overlay stack takes pixels while the sheet works in fractions of the screen: a centre at
    // x = 0.5 becomes 270 of 540.
    EXPECT_TRUE(overlays.PointerDown({cancel.x * 540, cancel.y * 960}));
    queue.Drain();
    EXPECT_THAT(results, ElementsAre(ShareResult{ShareOutcome::Shared, "Copy link"},
                                     ShareResult{ShareOutcome::NotShared, "Cancel"}));
    // The size is set through static calls and would otherwise carry over into later tests.
    Platform::UI::Screen::Reset();
}

}  // namespace
