#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/TableDemo.h"
#include "feedback/DeckMenu.h"
#include "history/HistoryManager.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/CardSight.h"
#include "table/TableContext.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

int CardsMoving(World& world) {
    const auto cards = world.All<Card>();
    return int(std::count_if(cards.begin(), cards.end(), [](const Card* c) { return c->isMoving; }));
}

// What the screenshot shows, played over loopback: the guest joined and took its cards through
// its own commands, the host's hand holds five face up and spread, the board holds cards on both
// sides, and one card is still on its way.
TEST(TableDemoTest, AHostAndAGuestPlayTheDemonstrationTable) {
    TableDemo demo(1600, 800);
    demo.Play();
    ASSERT_TRUE(demo.GuestJoined());
    for (PhoneScene* phone : {&demo.Host(), &demo.Guest()}) {
        const auto hands = phone->GetWorld().All<Hand>();
        ASSERT_EQ(hands.size(), 2u);
        const Hand* own =
            *std::find_if(hands.begin(), hands.end(), [](const Hand* h) { return h->name.Get() == "Host"; });
        const Hand* guest =
            *std::find_if(hands.begin(), hands.end(), [](const Hand* h) { return h->name.Get() == "Guest"; });
        EXPECT_EQ(own->size.Get(), 5);
        EXPECT_EQ(guest->size.Get(), 3);
        EXPECT_EQ(guest->color.Get(), "Red");
        EXPECT_EQ(phone->Manager().GetBoard()->size.Get(), 9);
        EXPECT_EQ(phone->Manager().GetDeck()->size.Get(), 54 - 9 - 5 - 3);
    }
    const Board& board = *demo.Host().Manager().GetBoard();
    int faceDown = 0;
    for (int k = 0; k < board.size.Get(); ++k) faceDown += board.GetCard(k)->IsFacingVerso();
    EXPECT_GT(faceDown, 0);
    EXPECT_LT(faceDown, board.size.Get());
    // The guest holds the identity of every face it may see, by its own table, and of no other.
    PhoneScene& guest = demo.Guest();
    const ConnectionId guestSeat = guest.Manager().LocalHand()->Identity().owner;
    int known = 0;
    for (const Card* card : guest.GetWorld().All<Card>()) {
        EXPECT_EQ(card->IdentityKnown(), CardSight::MaySeeFace(*card, *guest.GetScene().Get<TableContext>(), guestSeat))
            << card->GetNetId();
        known += card->IdentityKnown();
    }
    int faceUp = 0;  // by the turns sent, not those shown: one card is still turning
    for (int k = 0; k < board.size.Get(); ++k) faceUp += CardSight::ShowsFace(board.GetCard(k)->rotation.Get());
    EXPECT_EQ(known, 3 + faceUp);
    EXPECT_EQ(CardsMoving(demo.Host().GetWorld()), 1);
    const Card& gliding = *board.GetCard(0);
    EXPECT_TRUE(gliding.isMoving);
    EXPECT_TRUE(gliding.marker.enabled);
}

// The demonstration speaks the language stored in the preferences file, as the game would: its
// history and its deck menu are French on a French phone, and the file is left as it was.
TEST(TableDemoTest, TheTableSpeaksTheStoredLanguage) {
    const auto file = std::filesystem::temp_directory_path() / ("felt-demo-" + std::to_string(::getpid()));
    const std::string stored = "# Felt preferences\ns languageSelection=French\n";
    std::ofstream(file) << stored;
    EXPECT_EQ(TableDemo::StoredLanguage(file), "French");
    EXPECT_EQ(TableDemo::StoredLanguage(file.string() + "-absent"), "English");
    EXPECT_EQ(TableDemo::StoredLanguage({}), "English");
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
    std::filesystem::remove(file);

    TableDemo demo(1600, 800, nullptr, {}, "French");
    demo.Play();
    const Scene& host = demo.Host().GetScene();
    const std::vector<std::string>& history = host.Get<HistoryManager>()->history;
    // The last card goes onto the board from the deck and is turned over there: two entries.
    ASSERT_GE(history.size(), 2u);
    const std::string& laid = history[history.size() - 2];
    EXPECT_NE(laid.find(*Wordings::Translation(Wordings::TOOK_CARD, "French")), std::string::npos) << laid;
    EXPECT_NE(history.back().find(*Wordings::Translation(Wordings::FLIP_CARD, "French")), std::string::npos)
        << history.back();
    EXPECT_EQ(host.Get<DeckMenu>()->shuffleButtonLabel->text, "Mélanger");
}

}  // namespace
}  // namespace felt
