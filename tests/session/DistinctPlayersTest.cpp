// Phones that join as the same player are told apart by the host, over real TCP on loopback: a
// taken colour gives way to the first free one and a taken name is numbered, on every phone's
// table, while each phone keeps the choice its player made; a rename is given by the same rule.
// Each phone marks its own entry on its player board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/DistinctPlayers.h"
#include "table/PlayerName.h"
#include "history/HistoryManager.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "support/TableFixture.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options SmallTable() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    options.cardsCount[2] = 1;
    return options;
}

Hand& OwnHand(PhoneScene& phone) { return *phone.Manager().LocalHand(); }

// The name and colour that `phone` shows for the player of `of`.
std::pair<std::string, std::string> SeenOn(PhoneScene& phone, PhoneScene& of) {
    const Hand* hand = phone.Manager().FindHand(OwnHand(of).GetNetId());
    if (hand == nullptr) return {};
    return {hand->name.Get(), hand->color.Get()};
}

class DistinctPlayersTest : public ::testing::Test {
  protected:
    DistinctPlayersTest() : room(SmallTable()) {
        // The host plays "Host" in White; three new phones all come as "Player" in White.
        for (int i = 0; i < 3; ++i) room.Join("Player", "White");
        EXPECT_TRUE(room.Settle());
    }
    void ExpectEverywhere(PhoneScene& of, const std::string& name, const std::string& color) {
        ASSERT_TRUE(room.Settle());
        for (PhoneScene* phone : room.AllPhones())
            EXPECT_EQ(SeenOn(*phone, of), std::make_pair(name, color)) << name;
    }
    void Rename(PhoneScene& phone, const std::string& name) {
        Commands(phone.GetScene(), OwnHand(phone).GetNetId()).CmdSetHandName(name, OwnHand(phone).GetNetId());
    }

    MultiPhoneHarness room;
};

TEST_F(DistinctPlayersTest, TwinPlayersGetTheFirstFreeColoursAndNumberedNamesWhileTheirChoiceStays) {
    ExpectEverywhere(room.Host(), "Host", "White");
    ExpectEverywhere(room.Client(0), "Player", "Light grey");
    ExpectEverywhere(room.Client(1), "Player 2", "Dark grey");
    ExpectEverywhere(room.Client(2), "Player 3", "Light green");
    for (std::size_t i = 0; i < room.ClientCount(); ++i) {
        EXPECT_EQ(room.Client(i).Manager().playerName, "Player");
        EXPECT_EQ(room.Client(i).Manager().colorSelection, "White");
    }
    // The history names each player as the table does.
    std::string all;
    for (const std::string& entry : room.Host().GetScene().Get<HistoryManager>()->history) all += entry + "\n";
    EXPECT_NE(all.find("Player 3"), std::string::npos) << all;

    // A rename to a free name drops the number; one to a taken name is numbered again, with the
    // lowest number free by then; a colour taken by another is not given, the own one stays.
    Rename(room.Client(1), "Zoé");
    ExpectEverywhere(room.Client(1), "Zoé", "Dark grey");
    Rename(room.Client(2), "Player");
    ExpectEverywhere(room.Client(2), "Player 2", "Light green");
    Commands(room.Client(2).GetScene(), OwnHand(room.Client(2)).GetNetId())
        .CmdSetHandColor("Light grey", OwnHand(room.Client(2)).GetNetId());
    ExpectEverywhere(room.Client(2), "Player 2", "Light green");
    EXPECT_EQ(room.Client(2).Manager().playerName, "Player");
}

// The lit entry, like the rest of a phone's feedback, wears the colour its player has at the
// table, not the one he chose and was not given.
TEST_F(DistinctPlayersTest, APlayerGivenAnotherColourLightsEntriesInIt) {
    PhoneScene& phone = room.Client(0);
    PlayerBoard& board = *phone.GetScene().Get<PlayerBoard>();
    board.HighlightPlayer(OwnHand(room.Host()).GetNetId());
    const PlayerBoardElement* lit = nullptr;
    for (const PlayerBoardElement* entry : board.displayedPlayers)
        if (entry->highlighted) lit = entry;
    ASSERT_NE(lit, nullptr);
    const Image* fill = lit->Owner().Child(1).Get<Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color, PlayerBoardElement::ColorOf("Light grey"));
    EXPECT_NE(fill->color, PlayerBoardElement::ColorOf("White"));
}

TEST_F(DistinctPlayersTest, EachPhoneTagsItsOwnEntryOnly) {
    for (PhoneScene* phone : room.AllPhones()) {
        const PlayerBoard& board = *phone->GetScene().Get<PlayerBoard>();
        ASSERT_EQ(board.displayedPlayers.size(), 4u);
        for (const PlayerBoardElement* entry : board.displayedPlayers) {
            const bool own = entry->playerId == OwnHand(*phone).GetNetId();
            EXPECT_EQ(entry->localPlayer, own) << entry->playerName;
            const RectTransform* tag = entry->Owner().Find("You");
            ASSERT_NE(tag, nullptr);
            EXPECT_EQ(tag->ActiveSelf(), own) << entry->playerName;
            if (own) {
                EXPECT_EQ(tag->Get<Text>()->text, "you");
            }
        }
    }
}

// The numbered name never runs past the longest name a player may have: the chosen part gives
// way to the number, by whole characters.
TEST(DistinctPlayersNameTest, ANumberedNameKeepsWithinTheLongestName) {
    test::TableFixture t;
    Hand& first = t.SpawnOnHost<Hand>(true);
    Hand& second = t.SpawnOnHost<Hand>(false);
    const std::vector<Hand*> hands{&first, &second};
    struct Case {
        std::string taken;
        std::string chosen;
        std::string given;
    };
    const std::string longest(PlayerName::kMaxCharacters, 'a');
    const std::string accents = "Éééééééééééééééééééééééé";  // 24 characters, 48 bytes
    for (const Case& c : {Case{"Ana", "Ana", "Ana 2"}, Case{"Ana", "Bo", "Bo"},
                          Case{longest, longest, std::string(PlayerName::kMaxCharacters - 2, 'a') + " 2"},
                          Case{accents, accents, "Éééééééééééééééééééééé 2"}}) {
        first.name.Set(c.taken);
        EXPECT_EQ(DistinctPlayers::NameFor(hands, second.GetNetId(), c.chosen), c.given) << c.chosen;
        // A player's own name never counts as taken.
        EXPECT_EQ(DistinctPlayers::NameFor(hands, first.GetNetId(), c.taken), c.taken);
    }
}

}  // namespace
}  // namespace felt
