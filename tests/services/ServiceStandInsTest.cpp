// The sign-in and advertising stand-ins and the game's components on them: every request is
// answered exactly once, on a frame, and the way back to the menus is taken once per interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/HouseAdService.h"
#include "platform/services/LocalGamesService.h"
#include "platform/ui/CanvasSet.h"
#include "services/AdManager.h"
#include "services/GamesServiceManager.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

// The manager holds on to the service above it, so their order of declaration matters. The
// callbacks capture this, so an Account must stay where it was built and not be copied or moved.
struct Account {
    LocalGamesService service;
    GamesServiceManager manager{service};
    int actions = 0;
    int labelRefreshes = 0;
    std::vector<std::string> messages;

    Account() {
        // This is the one action name registered here; a sign-in asked for under any other name
        // leaves the count at 0.
        manager.RegisterCallback("first_load_main_menu", [this] { ++actions; });
        manager.displayLog = [this](std::string_view line) { messages.emplace_back(line); };
        manager.onAccountChanged = [this] { ++labelRefreshes; };
    }
};

TEST(ServiceStandInsTest, ASignInIsAnsweredOnTheNextFrameOnlyAndOnce) {
    Account account;
    account.manager.LogIn("first_load_main_menu", false);
    EXPECT_EQ(account.actions, 0);  // not inside the call
    account.manager.Step();
    EXPECT_EQ(account.actions, 1);
    EXPECT_TRUE(account.manager.IsLoggedIn());
    // Further frames with no new request must not repeat the answer, so both counters stay at 1.
    account.manager.Step();
    account.manager.Step();
    EXPECT_EQ(account.actions, 1);
    EXPECT_EQ(account.labelRefreshes, 1);
    EXPECT_TRUE(account.messages.empty());
}

TEST(ServiceStandInsTest, AFailedSignInRunsTheActionOnlyWhenSuccessIsNotRequired) {
    struct Case {
        std::string action;
        bool requireSuccess;
        int actionsRun;
    };
    // The first two cases differ only in whether success is required: the failure runs the action
    // in one and not in the other. An empty name, or one with a trailing space, matches no
    // registered action, so names are compared exactly.
    for (const Case& c : {Case{"first_load_main_menu", false, 1}, Case{"first_load_main_menu", true, 0},
                          Case{"", false, 0}, Case{"first_load_main_menu ", false, 0}}) {
        Account account;
        account.service.failSignIn = true;
        account.manager.LogIn(c.action, c.requireSuccess);
        account.manager.Step();
        EXPECT_EQ(account.actions, c.actionsRun) << "'" << c.action << "' " << c.requireSuccess;
        EXPECT_FALSE(account.manager.IsLoggedIn());
        // Stops here if nothing was reported, because the next line reads the first message. A
        // failed sign-in gives one message and one label refresh, whether or not the action ran.
        ASSERT_EQ(account.messages.size(), 1u);
        EXPECT_EQ(account.messages[0], Wordings::ERROR_GOOGLE_LOGIN);
        EXPECT_EQ(account.labelRefreshes, 1);
    }
}

TEST(ServiceStandInsTest, SigningOutSaysSoOnlyWhenSignedIn) {
    Account account;
    // Signing out while signed out does nothing at all: no message and no refresh of the labels.
    account.manager.LogOut();
    EXPECT_TRUE(account.messages.empty());
    EXPECT_EQ(account.labelRefreshes, 0);
    // An empty action name still signs in; there is just nothing to run afterwards. The single
    // message counted below therefore comes from signing out, not from signing in.
    account.manager.LogIn("", true);
    account.manager.Step();
    account.manager.LogOut();
    EXPECT_FALSE(account.manager.IsLoggedIn());
    ASSERT_EQ(account.messages.size(), 1u);
    EXPECT_EQ(account.messages[0], Wordings::INFO_GOOGLE_DISCONNECTED);
}

// The members form a chain, canvases to service to manager, and each is built from the one before,
// so they must keep this order. The counter records how often the player would be led back to the
// menus.
struct Ads {
    CanvasSet canvases;
    HouseAdService service{canvases};
    AdManager manager{service};
    int returns = 0;

    Ads() { manager.onInterstitialFinished = [this] { ++returns; }; }
};

TEST(ServiceStandInsTest, TheHouseInterstitialShowsUntilClosedAndLeadsBackOnce) {
    Ads ads;
    ads.manager.DisplayInterstitial();
    // Asking for an interstitial does not show it yet; that happens on the next frame's Step.
    EXPECT_FALSE(ads.service.InterstitialShown());
    ads.manager.Step();
    EXPECT_TRUE(ads.service.InterstitialShown());
    EXPECT_TRUE(ads.manager.interstitialExists);
    EXPECT_TRUE(ads.canvases.Find("AdCanvas")->IsEnabled());
    EXPECT_GT(ads.canvases.Find("AdCanvas")->sortOrder, 300);
    // A frame that passes while the interstitial is open does not count as its end.
    ads.manager.Step();
    EXPECT_EQ(ads.returns, 0);
    ads.service.CloseInterstitial();
    // The second close finds nothing left to end, so the way back is still taken once.
    ads.service.CloseInterstitial();
    EXPECT_EQ(ads.returns, 1);
    EXPECT_FALSE(ads.service.InterstitialShown());
}

TEST(ServiceStandInsTest, AnInterstitialThatFailsLeadsBackAtOnceAndOnce) {
    Ads ads;
    ads.service.failToLoad = true;
    ads.manager.DisplayInterstitial();
    // A failure is reported inside the call itself, unlike a successful load, which waits for a
    // Step. The Step that follows must not report it again.
    EXPECT_EQ(ads.returns, 1);
    ads.manager.Step();
    EXPECT_EQ(ads.returns, 1);
    EXPECT_FALSE(ads.service.InterstitialShown());
}

// A service that reports both the end and a failure, and late events of a dropped interstitial.
class NoisyAds : public AdService {
  public:
    // Kept so that the test can fire the events itself, in whatever order and number it likes; the
    // other overrides do nothing.
    InterstitialEvents events;
    void CreateBanner(AdSize, AdPosition) override {}
    void SetBannerPosition(AdPosition) override {}
    void DestroyBanner() override {}
    void LoadInterstitial(InterstitialEvents e) override { events = std::move(e); }
    void ShowInterstitial() override {}
    void DestroyInterstitial() override {}
    void Step() override {}
};

TEST(ServiceStandInsTest, ClosedAndFailedTogetherLeadBackOnceAndAnOldInterstitialIsIgnored) {
    NoisyAds service;
    AdManager manager(service);
    int returns = 0;
    manager.onInterstitialFinished = [&] { ++returns; };
    manager.DisplayInterstitial();
    // Copied because the second request below overwrites the service's events, and the first set
    // is still needed to play late news.
    const InterstitialEvents first = service.events;
    first.onClosed();
    first.onFailedToLoad();
    first.onClosed();
    EXPECT_EQ(returns, 1);
    // Drops the first interstitial before asking for the second, which starts a new round with its
    // own single way back.
    manager.CleanInterstitial();
    manager.DisplayInterstitial();
    first.onFailedToLoad();  // late news of the first one
    EXPECT_EQ(returns, 1);
    // The second interstitial's own failure still counts, so ignoring the late event did not use
    // up its turn.
    service.events.onFailedToLoad();
    EXPECT_EQ(returns, 2);
}

TEST(ServiceStandInsTest, OneBannerAtATimeOfTheLastSizeAndMovedOnlyWhileItExists) {
    Ads ads;
    // Moving a banner that does not exist must not create one.
    ads.manager.MoveBanner(AdPosition::Top);
    EXPECT_FALSE(ads.service.BannerShown());
    ads.manager.ShowBanner(AdSize::Banner);
    // The second request replaces the first banner, so the later size holds. Without a move the
    // banner sits at the bottom.
    ads.manager.ShowBanner(AdSize::SmartBanner);
    EXPECT_TRUE(ads.service.BannerShown());
    EXPECT_EQ(ads.service.BannerSize(), AdSize::SmartBanner);
    EXPECT_EQ(ads.service.BannerPosition(), AdPosition::Bottom);
    ads.manager.MoveBanner(AdPosition::Top);
    EXPECT_EQ(ads.service.BannerPosition(), AdPosition::Top);
    ads.manager.CleanBanner();
    EXPECT_FALSE(ads.service.BannerShown());
    EXPECT_FALSE(ads.manager.bannerViewExists);
    // After the clean-up a move is again without effect and does not bring the banner back.
    ads.manager.MoveBanner(AdPosition::Bottom);
    EXPECT_FALSE(ads.service.BannerShown());
}

}  // namespace
}  // namespace felt
