// What every share sheet promises its callers, the in-game sheet and the
// scripted stand-in alike: one result per show, posted to the main thread,
// and a second show refused while one is open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/input/BackKey.h"
#include "platform/links/RecordingLinks.h"
#include "platform/share/InGameShareSheet.h"
#include "platform/share/ScriptedShareSheet.h"
#include "support/LogCapture.h"

namespace {

using Platform::ShareOutcome;
using Platform::ShareRequest;
using Platform::ShareResult;

// The in-game sheet, ended the way a player ends it: a press on Cancel.
struct InGame {
    // The clipboard function reports success, but these tests end the share through Cancel.
    explicit InGame(Platform::MainThreadQueue& queue)
        : sheet(
              queue, std::make_shared<Platform::RecordingLinks>(), [](const std::string&) { return true; },
              back) {}
    void EndOpenShare() { sheet.PressTarget("Cancel"); }
    static ShareResult EndedResult() { return {ShareOutcome::NotShared, "Cancel"}; }

    // Declared before the sheet because the sheet's constructor is given this member.
    Platform::BackKey back;
    Platform::InGameShareSheet sheet;
};

// The scripted sheet, ended by the test.
struct Scripted {
    explicit Scripted(Platform::MainThreadQueue& queue) : sheet(queue) {}
    // Finish does nothing when no share is open, which lets a test call this twice.
    void EndOpenShare() { sheet.Finish(EndedResult()); }
    static ShareResult EndedResult() { return {ShareOutcome::NotShared, "Cancel"}; }

    Platform::ScriptedShareSheet sheet;
};

// Runs the same tests against both sheets. A type fits if it can be built from the queue, has a
// member named sheet, and ends the open share in EndOpenShare as not shared with target "Cancel".
// Tests write this-> because the base class depends on the template parameter.
template <class Sheet>
class ShareSheetContract : public testing::Test {
protected:
    // A request whose results are collected under `name`.
    ShareRequest Request(std::string name) {
        ShareRequest request;
        request.SetSubject("Zindara").SetText("Join us").SetLink("https://example.com/app");
        // The name is captured by value, since the callback runs after this function has returned.
        request.SetCallback(
            [this, name](const ShareResult& result) { results.push_back(name + ": " + Describe(result)); });
        return request;
    }

    // Gives for example "not shared [Cancel]", or "not shared []" when there is no target.
    static std::string Describe(const ShareResult& result) {
        const char* outcome = result.outcome == ShareOutcome::Shared      ? "shared"
                              : result.outcome == ShareOutcome::NotShared ? "not shared"
                                                                          : "undetermined";
        return std::string(outcome) + " [" + result.target + "]";
    }

    // Declared before the fixture, so the queue is built first and is still there when the sheet
    // is destroyed.
    Platform::MainThreadQueue queue;
    Testing::LogCapture log;
    std::vector<std::string> results;
    std::unique_ptr<Sheet> fixture = std::make_unique<Sheet>(queue);
    // Refers into the object that fixture owns, so it must not be used after fixture.reset().
    Platform::ShareSheet& sheet = fixture->sheet;
};

using Sheets = testing::Types<InGame, Scripted>;
TYPED_TEST_SUITE(ShareSheetContract, Sheets);

TYPED_TEST(ShareSheetContract, EachShowGivesExactlyOneResultOnTheQueueNeverInsideTheCall) {
    this->sheet.Show(this->Request("first"));
    EXPECT_TRUE(this->sheet.isOpen());
    this->fixture->EndOpenShare();
    EXPECT_FALSE(this->sheet.isOpen());
    EXPECT_TRUE(this->results.empty()) << "a result is posted, not delivered inside the call";
    this->queue.Drain();
    EXPECT_EQ(this->results, (std::vector<std::string>{"first: not shared [Cancel]"}));
    this->fixture->EndOpenShare();  // nothing open: no second result
    this->queue.Drain();
    EXPECT_EQ(this->results.size(), 1u);
}

TYPED_TEST(ShareSheetContract, ASecondShowWhileOneIsOpenIsRefusedAsNotSharedAndTheOpenOneGoesOn) {
    this->sheet.Show(this->Request("first"));
    this->sheet.Show(this->Request("second"));
    EXPECT_TRUE(this->sheet.isOpen());
    this->queue.Drain();
    // The refusal is delivered while the first share is still open, so it comes first in the list.
    // Its empty target sets it apart from a press on Cancel.
    EXPECT_EQ(this->results, (std::vector<std::string>{"second: not shared []"}));
    this->fixture->EndOpenShare();
    this->queue.Drain();
    EXPECT_EQ(this->results,
              (std::vector<std::string>{"second: not shared []", "first: not shared [Cancel]"}));
}

TYPED_TEST(ShareSheetContract, ACallbackMayShowTheNextShareAtOnce) {
    ShareRequest request = this->Request("again");
    bool showedAgain = false;
    // The callback shows the request that holds it, captured by reference. The flag allows one
    // further show: a refusal would itself bring a result here, and with it yet another show.
    request.SetCallback([&](const ShareResult&) {
        if (!showedAgain) {
            showedAgain = true;
            this->sheet.Show(request);
        }
    });
    this->sheet.Show(request);
    this->fixture->EndOpenShare();
    // The callback runs in this drain, after the sheet has closed, so the show inside it finds the
    // sheet free.
    this->queue.Drain();
    EXPECT_TRUE(showedAgain);
    EXPECT_TRUE(this->sheet.isOpen()) << "the share shown from the callback was taken, not refused";
}

TYPED_TEST(ShareSheetContract, AResultNotYetDeliveredIsDroppedWhenTheSheetIsGone) {
    this->sheet.Show(this->Request("first"));
    this->fixture->EndOpenShare();
    // Destroys the sheet while its result is still queued.
    this->fixture.reset();
    // The posted entry still runs and is counted, but it must notice that the sheet is gone and
    // not call the callback.
    EXPECT_EQ(this->queue.Drain(), 1u);
    EXPECT_TRUE(this->results.empty());
}

}  // namespace
