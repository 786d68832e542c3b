// The real opener: SDL_OpenURL hands checked links to the desktop's opener,
// here a stand-in xdg-open first on PATH that writes down what it received.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/input/BackKey.h"
#include "platform/links/SdlLinks.h"
#include "platform/share/InGameShareSheet.h"
#include "support/LogCapture.h"
#include "support/StandInOpener.h"

namespace {

using testing::HasSubstr;

TEST(SdlLinks, TheDesktopsOpenerReceivesTheExactLinkAsOneArgument) {
    const Testing::StandInOpener opener;
    Platform::SdlLinks links;
    // A shell would act on the ampersand, quote, semicolon and $(x) in this link, so it arrives
    // unchanged only if no shell gets to interpret it on the way.
    EXPECT_TRUE(links.OpenUrl("https://store.example.com/app?id=7&ref=a'b;c$(x)#top"));
    EXPECT_EQ(opener.WaitForArguments(), "https://store.example.com/app?id=7&ref=a'b;c$(x)#top\n");
}

TEST(SdlLinks, ARefusedLinkStartsNoOpenerAtAll) {
    const Testing::StandInOpener opener;
    Testing::LogCapture log;
    Platform::SdlLinks links;
    EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(links.OpenUrl("--help"));
    // A run that never happens cannot be waited for, so an accepted link follows the refused ones
    // and gives WaitForArguments something to return.
    EXPECT_TRUE(links.OpenUrl("https://example.com/after"));
    // The stand-in runs once, for the accepted link only.
    EXPECT_EQ(opener.WaitForArguments(), "https://example.com/after\n");
}

TEST(SdlLinks, TheShareSheetsEmailReachesTheOpenerAsItsMailtoLink) {
    const Testing::StandInOpener opener;
    Platform::MainThreadQueue queue;
    Platform::BackKey back;
    Platform::InGameShareSheet sheet(
        queue, std::make_shared<Platform::SdlLinks>(), [](const std::string&) { return true; }, back);
    Platform::ShareRequest request;
    request.SetSubject("Zindara").SetText("Join us!").SetLink("https://store.example.com/app");
    Platform::ShareResult result;
    request.SetCallback([&](const Platform::ShareResult& got) { result = got; });
    sheet.Show(request);
    sheet.PressTarget("E-mail");
    // The result is read only after the queue is drained, so an outcome that was posted to the
    // queue has reached the callback by then.
    queue.Drain();
    EXPECT_EQ(result, (Platform::ShareResult{Platform::ShareOutcome::Shared, "E-mail"}));
    // Text and link are joined by one space into the body and percent-encoded: the space becomes
    // %20, "!" %21, ":" %3A and "/" %2F.
    EXPECT_EQ(opener.WaitForArguments(),
              "mailto:?subject=Zindara&body=Join%20us%21%20https%3A%2F%2Fstore.example.com%2Fapp\n");
}

}  // namespace
