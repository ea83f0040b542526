// The Felt tab as a player meets it: it opens the about page over the main menu's window with the
// version, the account's state and where the choices are kept, in the phone's language, and the
// page goes with its close button, the tab again, the back key, or a tab that leads on.
#include <gtest/gtest.h>

#include "menus/AboutPage.h"
#include "registry/SceneManager.h"
#include "services/GamesServiceManager.h"
#include "support/ShellPhones.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

class AboutPageTest : public ::testing::Test {
  protected:
    void SetUp() override { phones.Run(2.5f); }
    Scene& GetScene() { return phones.Phone(0).Phone().GetScene(); }
    AboutPage& About() { return *GetScene().Get<AboutPage>(); }
    void TapTab() { phones.Play(0, phones.Tap(0, "MainMenuCanvas", "FeltButton")); }
    void TapClose() { phones.Play(0, phones.Tap(0, "MainMenuCanvas", "Window/Page/AboutPanel/CloseButton")); }

    test::ShellPhones phones{{true}};
};

TEST_F(AboutPageTest, TheFeltTabOpensAndClosesTheAboutPage) {
    ASSERT_FALSE(About().IsShown());
    TapTab();
    ASSERT_TRUE(About().IsShown());
    EXPECT_NE(About().Heading().find(Constants::APP_VERSION), std::string::npos);
    EXPECT_NE(About().Heading().find(Wordings::ABOUT_SIGNED_IN), std::string::npos);
    // These phones keep no preferences file.
    EXPECT_EQ(About().PreferencesLine(), Wordings::ABOUT_PREFERENCES_FOR_THE_RUN);
    TapClose();
    EXPECT_FALSE(About().IsShown());
    TapTab();
    TapTab();
    EXPECT_FALSE(About().IsShown());
    // The back key takes the page away, not the game.
    TapTab();
    phones.Play(0, "key back\nwait 1\n");
    EXPECT_FALSE(About().IsShown());
    EXPECT_FALSE(phones.Phone(0).Lifecycle().quitRequested);
    TapTab();
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "PlayButton"));
    EXPECT_FALSE(About().IsShown());
}

TEST_F(AboutPageTest, ThePageTellsTheAccountsStateInThePhonesLanguage) {
    GetScene().Get<GamesServiceManager>()->LogOut();
    phones.Phone(0).Phone().Manager().languageSelection = "French";
    TapTab();
    ASSERT_TRUE(About().IsShown());
    EXPECT_NE(About().Heading().find(*Wordings::Translation(Wordings::ABOUT_SIGNED_OUT, "French")), std::string::npos)
        << About().Heading();
}

}  // namespace
}  // namespace felt
