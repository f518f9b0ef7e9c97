/*
 * Pins down which addresses a URL opener lets through and what becomes of the others. A table is
 * run through the static check `UrlOpener::allowed`, then the recording opener and the spawning
 * one are handed addresses directly, and last the fixture's headless runtime is asked for its own
 * opener. The recording opener keeps accepted and refused addresses in two lists, so both outcomes
 * can be asserted without a browser.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "runtime/Runtime.h"
#include "runtime/UrlOpener.h"

using namespace runtime;

// Store pages and walkthrough videos arrive from outside (the more-games list):
// only web addresses and store links reach the opener.
TEST(UrlOpener, OnlyWebAddressesAndStoreLinksGoThrough) {
    // The refused rows include a scheme with nothing after it, a scheme without `//`, a space or
    // line break inside the address, and text that begins with a dash.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://www.example.com/watch?v=abc123", true},
        {"HTTP://example.com", true},
        {"http://127.0.0.1:8080/x", true},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"file:///home/user/.ssh/id_rsa", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"amzn://apps/android?p=org.example.quorvel", true},
        {"market://", false},
        {"market:details", false},
        {"amzn://apps/android?p=a b", false},
        {"--help", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"", false},
    };
    // EXPECT lets the loop go on after a failing row, and the streamed address tells which row it
    // was.
    for (auto& c : cases) EXPECT_EQ(UrlOpener::allowed(c.url), c.allowed) << c.url;
}

TEST(UrlOpener, TheRecordingOpenerAnswersAsTheRealOne) {
    RecordingUrlOpener rec;
    EXPECT_TRUE(rec.open("https://example.com/game"));
    EXPECT_FALSE(rec.open("file:///etc/passwd"));
    EXPECT_EQ(rec.opened, (std::vector<std::string>{"https://example.com/game"}));
    EXPECT_EQ(rec.refused, (std::vector<std::string>{"file:///etc/passwd"}));
    // never start a real browser from a test: the refusal comes before any spawn
    SpawnUrlOpener real;
    EXPECT_FALSE(real.open("file:///etc/passwd"));
}

class Urls : public rtest::RuntimeTest {};

TEST_F(Urls, TheHeadlessRuntimeRecords) {
    EXPECT_TRUE(h.rt().urls().open("https://example.com/rate"));
    EXPECT_EQ(h.urls().opened.size(), 1u);
}
