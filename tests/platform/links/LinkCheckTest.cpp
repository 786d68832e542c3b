// Which links may leave the program, and how e-mail links are encoded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/links/LinkCheck.h"
#include "platform/links/MailtoLink.h"

namespace {

using Platform::MailtoLink;
using Platform::MailtoLinkProblem;
using Platform::PercentEncode;
using Platform::WebLinkProblem;
using testing::HasSubstr;

TEST(WebLinkCheck, AcceptsAbsoluteHttpAndHttpsLinksWithAHost) {
    for (const char* url : {
             "https://example.com",
             "http://example.com/",
             "HTTPS://Example.COM/Path",
             "https://store.example.com/app/id123?ref=game&x=1#top",
             "https://example.com:8443/a",
             "http://192.168.0.1/",
             "https://[2001:db8::1]:443/a",
             "https://example.com/a%20b",
             "https://example.com?q",
             "https://example.com#f",
         }) {
        EXPECT_EQ(WebLinkProblem(url), std::nullopt) << url;
    }
}

TEST(WebLinkCheck, RefusesEverythingElseAndSaysWhy) {
    struct Case {
        std::string url;
        const char* problem;
    };
    for (const Case& refused : std::initializer_list<Case>{
             {"", "empty"},
             {"example.com", "only absolute http:// and https://"},
             {"/relative/path", "only absolute"},
             {"//example.com/a", "only absolute"},
             {"file:///etc/passwd", "only absolute"},
             {"javascript:alert(1)", "only absolute"},
             {"mailto:someone@example.com", "only absolute"},
             {"ftp://example.com", "only absolute"},
             {"https:example.com", "only absolute"},
             {"https://", "no host"},
             {"https:///path", "no host"},
             {"https://?q", "no host"},
             {"https://:80/", "no host"},
             {"https://user:secret@example.com/", "names a user"},
             {"https://example.com@evil.test/", "names a user"},
             {"https://exa_mple.com/", "host holds"},
             {"https://example.com:/", "port is empty"},
             {"https://example.com:8x/", "port is not a number"},
             {"https://[2001:db8::1/", "not closed"},
             {"https://[zz::1]/", "IPv6 host holds"},
             {"https://[::1]x/", "follows its IPv6 host"},
             {"https://example.com/a b", "space"},
             {" https://example.com", "space"},
             {"https://example.com/\n--flag", "control character"},
             {"https://example.com/\t", "control character"},
             {std::string("https://example.com/\0x", 22), "control character"},
             {"https://example.com/\x7f", "control character"},
             {"https://ex\xc3\xa4mple.com/", "outside ASCII"},
             {"https://example.com/\xe2\x80\xae", "outside ASCII"},
             {"https://example.com/\"onload", "'\"'"},
             {"https://example.com/<script>", "'<'"},
             {"https://example.com\\@evil.test", "'\\'"},
             {"https://example.com/a|b", "'|'"},
         }) {
        const std::optional<std::string> problem = WebLinkProblem(refused.url);
        ASSERT_TRUE(problem.has_value()) << refused.url;
        EXPECT_THAT(*problem, HasSubstr(refused.problem)) << refused.url;
    }
}

TEST(PercentEncoding, KeepsOnlyUnreservedCharactersAndEncodesUtf8ByteByByte) {
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(PercentEncode("a b&c=d?e#f/g+h%"), "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25");
    EXPECT_EQ(PercentEncode("line\nbreak"), "line%0Abreak");
    EXPECT_EQ(PercentEncode("\xc3\xa9"), "%C3%A9");
    EXPECT_EQ(PercentEncode(""), "");
}

TEST(MailtoLinks, CarryTheSubjectAndBodyPercentEncodedAndPassTheirOwnCheck) {
    const MailtoLink mail =
        MailtoLink::Compose("Zindara & co", "Join us! https://example.com/app?id=1&ref=share");
    EXPECT_EQ(mail.text(),
              "mailto:?subject=Zindara%20%26%20co"
              "&body=Join%20us%21%20https%3A%2F%2Fexample.com%2Fapp%3Fid%3D1%26ref%3Dshare");
    EXPECT_EQ(MailtoLinkProblem(mail.text()), std::nullopt);
    EXPECT_EQ(MailtoLinkProblem(MailtoLink::Compose("", "").text()), std::nullopt);
}

TEST(MailtoLinks, TheirCheckRefusesAnyOtherMailtoText) {
    for (const char* url : {
             "mailto:someone@example.com",
             "mailto:?subject=a",
             "mailto:?body=a&subject=b",
             "mailto:?subject=a b&body=c",
             "mailto:?subject=a&body=c&cc=x@example.com",
             "mailto:?subject=%zz&body=c",
             "mailto:?subject=a&body=%4",
             "https://example.com/?subject=a&body=b",
         }) {
        EXPECT_NE(MailtoLinkProblem(url), std::nullopt) << url;
    }
}

}  // namespace
