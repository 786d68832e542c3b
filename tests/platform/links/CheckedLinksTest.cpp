// What reaches the opener: checked links only; refusals and failures are told.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/links/HeadlessLinks.h"
#include "platform/links/MailtoLink.h"
#include "platform/links/RecordingLinks.h"
#include "support/LogCapture.h"

namespace {

using Platform::LogLevel;
using Platform::MailtoLink;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CheckedLinks, AnAcceptedLinkReachesTheOpenerExactlyAsGiven) {
    Platform::RecordingLinks links;
    EXPECT_TRUE(links.OpenUrl("https://store.example.com/app?id=7&x=%41#top"));
    EXPECT_THAT(links.opened(), ElementsAre("https://store.example.com/app?id=7&x=%41#top"));
}

TEST(CheckedLinks, ARefusedLinkNeverReachesTheOpenerAndIsOneErrorLineEvenWithTheLogOff) {
    Testing::LogCapture log;
    Platform::Log::SetEnabled(false);
    Platform::RecordingLinks links;
    EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(links.OpenUrl("https://example.com/\nLinks: forged line"));
    EXPECT_TRUE(links.opened().empty());
    const std::vector<std::string> errors = log.AtLeast(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Links: refused to open \"file:///etc/passwd\": only absolute"));
    // The refused text is shown with its control characters masked, on one line.
    EXPECT_THAT(errors[1], HasSubstr("\"https://example.com/?Links: forged line\": it holds a control"));
    EXPECT_EQ(errors[1].find('\n'), std::string::npos);
}

TEST(CheckedLinks, AnOpenerThatDoesNotStartMakesTheOpenFalse) {
    Platform::RecordingLinks links;
    links.SetOpenerStarts(false);
    EXPECT_FALSE(links.OpenUrl("https://example.com"));
    EXPECT_FALSE(links.OpenMail(MailtoLink::Compose("s", "b")));
    EXPECT_EQ(links.opened().size(), 2u);
}

TEST(CheckedLinks, AComposedMailtoLinkReachesTheOpenerThroughItsOwnPathOnly) {
    Platform::RecordingLinks links;
    EXPECT_TRUE(links.OpenMail(MailtoLink::Compose("Hi there", "a&b")));
    // The web path refuses mailto text, composed or not.
    EXPECT_FALSE(links.OpenUrl(MailtoLink::Compose("Hi", "b").text()));
    EXPECT_THAT(links.opened(), ElementsAre("mailto:?subject=Hi%20there&body=a%26b"));
}

TEST(HeadlessLinks, OpenNothingButCheckAsAlwaysAndNameTheLinkNotOpened) {
    Testing::LogCapture log;
    Platform::HeadlessLinks links;
    EXPECT_FALSE(links.OpenUrl("https://example.com/privacy"));
    EXPECT_FALSE(links.OpenUrl("javascript:alert(1)"));
    EXPECT_THAT(log.AtLeast(LogLevel::Error),
                ElementsAre(HasSubstr("opens no links; not opened: https://example.com/privacy"),
                            HasSubstr("refused to open \"javascript:alert(1)\"")));
}

}  // namespace
