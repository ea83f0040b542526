// A host who quits with players at the table is offered to hand it to one of them: the quit
// popup lists them, and the one tapped hosts the room from then on while the host goes back to
// the menus and the other player stays in the game.
#include <gtest/gtest.h>

#include "catalogue/DeckBuilder.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "support/ShellPhones.h"
#include "table/Hand.h"

namespace felt {
namespace {

using State = Constants::GameState;

Scene& SceneOf(FeltApp& app) { return app.Phone().GetScene(); }

std::string LabelAt(FeltApp& app, const std::string& path) {
    RectTransform* element = SceneOf(app).Get<CanvasSet>()->Find("QuitPopupCanvas")->Root().Find(path);
    return element ? element->Child(0).Get<Text>()->text : std::string("(none)");
}

TEST(HandOverPopupTest, TheQuitPopupListsThePlayersAndTheOneTappedHostsTheRoom) {
    test::ShellPhones phones({false, false, false});
    FeltApp& host = phones.Phone(0);
    FeltApp& ann = phones.Phone(1);
    FeltApp& bob = phones.Phone(2);
    phones.Run(3);
    ann.Phone().Manager().playerName = "Ann";
    bob.Phone().Manager().playerName = "Bob";
    bob.Phone().Manager().languageSelection = "French";
    ASSERT_TRUE(host.Lifecycle().HostGame(std::make_shared<DeckBuilder>("deck_1", std::nullopt), 4));
    for (FeltApp* guest : {&ann, &bob})
        guest->Lifecycle().JoinGame("127.0.0.1", host.Phone().Session().ListeningPort(),
                                    std::make_shared<DeckBuilder>("deck_1", std::nullopt));
    ASSERT_TRUE(phones.RunUntil([&] { return ann.Phone().Manager().LocalHand() && bob.Phone().Manager().LocalHand(); }));
    phones.Run(1);

    // A guest is not offered the hand-over; the host is, with both players.
    phones.Play(1, phones.Tap(1, "GameCanvas", "QuitButton") + "wait 2\n");
    EXPECT_FALSE(ann.Lifecycle().quitPopup.HandOverOffered());
    phones.Play(1, phones.Tap(1, "QuitPopupCanvas", "QuitPopup/NoButton") + "wait 2\n");
    phones.Play(0, phones.Tap(0, "GameCanvas", "QuitButton") + "wait 2\n");
    ASSERT_TRUE(host.Lifecycle().quitPopup.HandOverOffered());
    EXPECT_EQ(LabelAt(host, "QuitPopup/HandOverButton"), "Hand the table to …");
    phones.Play(0, phones.Tap(0, "QuitPopupCanvas", "QuitPopup/HandOverButton") + "wait 2\n");
    ASSERT_TRUE(host.Lifecycle().quitPopup.PlayerListShown());
    EXPECT_EQ(LabelAt(host, "PlayerList/Players/Player0/Button"), "Ann");
    EXPECT_EQ(LabelAt(host, "PlayerList/Players/Player1/Button"), "Bob");
    for (FeltApp* guest : {&ann, &bob}) guest->Lifecycle().ShowQRCodePopup();
    phones.Play(0, phones.Tap(0, "QuitPopupCanvas", "PlayerList/Players/Player0/Button") + "wait 2\n");

    ASSERT_TRUE(phones.RunUntil([&] {
        return ann.Phone().Session().IsHost() && bob.Phone().Manager().LocalHand() &&
               bob.Phone().Session().ServerPort() == ann.Phone().Session().ListeningPort();
    }));
    // The old host leaves as a player who quits does: its game goes, through the advertisement.
    EXPECT_TRUE(phones.RunUntil([&] { return !SceneOf(host).Get<CanvasSet>()->Find("GameCanvas")->IsEnabled(); }));
    EXPECT_FALSE(host.Phone().Session().IsActive());
    EXPECT_EQ(ann.Lifecycle().gameState, State::InGame);
    EXPECT_EQ(bob.Lifecycle().gameState, State::InGame);
    EXPECT_EQ(ann.Phone().GetWorld().All<Hand>().size(), 2u);
    const auto& history = bob.Phone().GetScene().Get<HistoryManager>()->history;
    EXPECT_NE(std::find_if(history.begin(), history.end(),
                           [](const std::string& l) { return l.find("Ann</color> accueille maintenant la partie.") != std::string::npos; }),
              history.end());
    // A share popup open through the hand-over leads a friend to where the room is now.
    const std::string there = ":" + std::to_string(ann.Phone().Session().ListeningPort()) + "/";
    for (FeltApp* phone : {&ann, &bob}) {
        EXPECT_TRUE(phone->Lifecycle().qrCodePopup.IsShown());
        EXPECT_NE(phone->Lifecycle().qrCodePopup.Link().find(there), std::string::npos)
            << phone->Lifecycle().qrCodePopup.Link();
        phone->Lifecycle().HideQRCodePopup();
    }
    // The room the new host opened is the one it was given, and a player of it can be offered it.
    phones.Play(1, phones.Tap(1, "GameCanvas", "QuitButton") + "wait 2\n");
    EXPECT_TRUE(ann.Lifecycle().quitPopup.HandOverOffered());
}

}  // namespace
}  // namespace felt
