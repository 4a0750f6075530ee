/*
 * Checks which links may leave the program, how market links are turned into web addresses, and
 * how a forced reachability value behaves. UrlOpener and Reachability keep static state, so the
 * tests that change it call StaticReset::ResetAll before and after doing so.
 */
#include "engine/core/StaticReset.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

using engine::NetworkReachability;
using engine::Reachability;
using engine::UrlOpener;

// The scheme is matched regardless of case, and something must follow the "//". Spaces, line
// breaks, quotes and "$(" are refused anywhere in the link, as is text that starts with a dash.
TEST(UrlOpener, AcceptsOnlyWebAndMarketLinks) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/page?x=1", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.a.b&referrer=utm_source%3DX", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https:example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/$(reboot)'", false},
        {"https://example.org/\n", false},
        {"", false},
        {"-e https://x", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    // The characters are all acceptable here; the length of 3014 alone causes the refusal.
    EXPECT_FALSE(UrlOpener::IsAllowed("https://x.org/" + std::string(3000, 'a')));
}

TEST(UrlOpener, MarketLinksOpenTheStorePage) {
    // The query is carried over as it stands, so "%3D" is neither decoded nor escaped a second
    // time.
    EXPECT_EQ(UrlOpener::DesktopUrl("market://details?id=com.a.b&referrer=r%3D1"),
              "https://play.google.com/store/apps/details?id=com.a.b&referrer=r%3D1");
    EXPECT_EQ(UrlOpener::DesktopUrl("https://a.org/x"), "https://a.org/x");
    // Without a details page there is no web equivalent, and the result is nullopt, not an empty
    // string.
    EXPECT_EQ(UrlOpener::DesktopUrl("market://search"), std::nullopt);
    EXPECT_EQ(UrlOpener::DesktopUrl("ftp://a.org"), std::nullopt);
}

TEST(UrlOpener, OpenPassesAnArgumentListAndRefusesOtherSchemes) {
    engine::StaticReset::ResetAll();
    std::vector<std::vector<std::string>> launched;
    UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    EXPECT_TRUE(UrlOpener::Open("market://details?id=x.y"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    // One launch for two Open calls shows that the file link was turned away before reaching the
    // launcher.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open", "https://play.google.com/store/apps/details?id=x.y"}));
    engine::StaticReset::ResetAll();
}

TEST(Reachability, OverrideWinsUntilCleared) {
    engine::StaticReset::ResetAll();
    Reachability::Set(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The numeric value of the enum is checked too, so reordering its members would fail here.
    EXPECT_EQ(static_cast<int>(Reachability::internetReachability()), 1);
    engine::StaticReset::ResetAll();
    // After the reset the real state of the machine is read, which may be online or offline; only
    // the carrier value can be ruled out.
    auto detected = Reachability::internetReachability();
    EXPECT_NE(detected,
              NetworkReachability::ReachableViaCarrierDataNetwork); // desktop detection never says carrier
}
