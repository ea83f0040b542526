// The tutorial's pages: stepping stops at both ends, a page asked for from outside is brought
// within the fourteen, and each page shows its text and picture in the current language.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "menus/TutorialMenu.h"
#include "menus/UIManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "support/ShellPhones.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

// Checks the page number, text and picture of the tutorial on one phone. A page is reached by
// asking UIManager for the menu with a number, by calling the page buttons' handlers, or by
// scripted taps on the real screens. The picture's path is made of the language and the page
// number, so it shows whether both were applied.
class TutorialMenuTest : public ::testing::Test {
  protected:
    void SetUp() override { phones.Frame(); }
    TutorialMenu& Tutorial() { return *phones.Phone(0).Phone().GetScene().Get<TutorialMenu>(); }
    UIManager& Menus() { return *phones.Phone(0).Phone().GetScene().Get<UIManager>(); }

    test::ShellPhones phones{{true}};
};

TEST_F(TutorialMenuTest, PagesStayWithinOneToFourteen) {
    struct Case {
        int asked;
        int shown;
    };
    // Numbers past the end come back as 14, so 15 and 99 open the same page, and -3 is raised to
    // 1.
    for (const Case& c : {Case{1, 1}, Case{12, 12}, Case{14, 14}, Case{15, 14}, Case{99, 14}, Case{-3, 1}}) {
        Menus().UpdateMenuType(Constants::MenuType::tutorial_menu, c.asked);
        EXPECT_EQ(Tutorial().page, c.shown) << c.asked;
        EXPECT_EQ(Tutorial().tutorialScreenShot->sprite, "Tutorial/English/" + std::to_string(c.shown));
    }
    Menus().UpdateMenuType(Constants::MenuType::tutorial_menu, 1);
    Tutorial().OnClickPreviousPageButton();
    EXPECT_EQ(Tutorial().page, 1);
    // From page 1, thirteen presses reach page 14; the other seven must change nothing.
    for (int i = 0; i < 20; ++i) Tutorial().OnClickNextPageButton();
    EXPECT_EQ(Tutorial().page, 14);
    EXPECT_EQ(Tutorial().tutorialText->text, Wordings::TUTORIAL_14);
}

TEST_F(TutorialMenuTest, InFrenchThePageReadsAndShowsFrench) {
    // The language is written straight into the manager, so it has to be set before the page is
    // opened, which is when the text and picture are expected to follow it.
    phones.Phone(0).Phone().Manager().languageSelection = "French";
    Menus().UpdateMenuType(Constants::MenuType::tutorial_menu, 3);
    EXPECT_EQ(Tutorial().tutorialText->text,
              "Vous pouvez également rejoindre vos amis dans une partie déjà existante.");
    EXPECT_EQ(Tutorial().tutorialScreenShot->sprite, "Tutorial/French/3");
}

TEST_F(TutorialMenuTest, LeavingOnAPageAndComingBackOpensPageOne) {
    phones.Run(2.5f);
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "TutorialButton") + "wait 60\n");
    // Eight presses from page 1 lead to page 9, so the return to page 1 below cannot pass by
    // accident.
    for (int i = 0; i < 8; ++i) phones.Play(0, phones.Tap(0, "TutorialMenuCanvas", "Window/Page/NextPageButton"));
    EXPECT_EQ(Tutorial().page, 9);
    phones.Play(0, phones.Tap(0, "TutorialMenuCanvas", "Window/Page/BackButton") + "wait 60\n");
    phones.Play(0, phones.Tap(0, "MainMenuCanvas", "TutorialButton") + "wait 60\n");
    EXPECT_EQ(Tutorial().page, 1);
    // Once the tutorial has been opened, its card must no longer carry the pin.
    EXPECT_FALSE(Menus().FindCard(Constants::UIType::tutorial)->showPin);
}

// The committed script that the README shows: the language switched on the game settings page,
// then the tutorial stepped to its page 12.
TEST_F(TutorialMenuTest, TheFrenchTutorialScriptEndsOnPageTwelveInFrench) {
    std::ifstream file(FELT_INPUTS_DIR "/tutorial-fr.txt");
    ASSERT_TRUE(file.good());
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    phones.Play(0, script);
    EXPECT_EQ(Tutorial().page, 12);
    EXPECT_EQ(phones.Phone(0).Phone().Manager().languageSelection, "French");
    EXPECT_EQ(Tutorial().tutorialText->text, *Wordings::Translation(Wordings::TUTORIAL_12, "French"));
    EXPECT_EQ(Tutorial().tutorialScreenShot->sprite, "Tutorial/French/12");
    // The script changes the language only, so the path keeps the default style Golden while its
    // language part turns French.
    EXPECT_EQ(Menus().FindWindow(Constants::UIType::tutorial, 0)->renderer.texturePath,
              "UI/UI_Windows/Golden/French/tutorial");
}

}  // namespace
}  // namespace felt
