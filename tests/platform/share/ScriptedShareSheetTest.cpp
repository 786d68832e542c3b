// The stand-in sheet for game tests: scripted outcomes and a record of the shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/share/ScriptedShareSheet.h"

namespace {

using Platform::ShareOutcome;
using Platform::ShareRequest;
using Platform::ShareResult;

// The first two shows use up the script and end at once, which is why the next show is not
// refused. The third finds no scripted result and stays open until Finish.
TEST(ScriptedShareSheet, ShowsTakeTheScriptedResultsInOrderThenStayOpenUntilFinished) {
    Platform::MainThreadQueue queue;
    Platform::ScriptedShareSheet sheet(queue);
    sheet.Script({ShareOutcome::Shared, "Copy link"});
    sheet.Script({ShareOutcome::Undetermined, ""});
    std::vector<ShareResult> results;
    ShareRequest request;
    request.SetCallback([&](const ShareResult& result) { results.push_back(result); });

    for (const char* text : {"one", "two", "three"}) {
        request.SetText(text);
        sheet.Show(request);
    }
    EXPECT_TRUE(sheet.isOpen()) << "the third show is beyond the script";
    EXPECT_EQ(sheet.refusedCount(), 0);
    EXPECT_TRUE(sheet.Finish({ShareOutcome::NotShared, "Cancel"}));
    // Nothing is open any more, so Finish returns false and adds no fourth result.
    EXPECT_FALSE(sheet.Finish({ShareOutcome::Shared, "Copy link"}));
    queue.Drain();

    EXPECT_EQ(results, (std::vector<ShareResult>{{ShareOutcome::Shared, "Copy link"},
                                                 {ShareOutcome::Undetermined, ""},
                                                 {ShareOutcome::NotShared, "Cancel"}}));
    ASSERT_EQ(sheet.shown().size(), 3u);
    // One request object is reused with a new text for each show, so the record must hold copies
    // for "one" to survive.
    EXPECT_EQ(sheet.shown()[0].text(), "one");
    EXPECT_EQ(sheet.shown()[2].text(), "three");
}

}  // namespace
