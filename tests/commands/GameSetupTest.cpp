/*
 * Checks the table that setup builds, what a joining client sees of it, and how cards lost with a
 * player are replaced. Creation has two stages: instantiate commands put objects into
 * unSpawnedGameObjetcs, and a spawn command brings them into the world and empties that list.
 * HostTable has run the whole setup by the time its constructor returns, so the test of the stages
 * uses the barer TableFixture and issues the commands itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/Turns.h"
#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

TEST(GameSetupTest, TheTableRightAfterSetup) {
    struct Case {
        // Entry i is the number of copies of definition i, so {2, 3} makes cards 0 and 1 from
        // definition 0 and cards 2 to 4 from definition 1.
        std::vector<std::int32_t> counts;
        std::vector<int> definitionOfCard;  // by initialIndex
    };
    const Case cases[] = {
        {{2, 3}, {0, 0, 1, 1, 1}},
        {{2, 0, 3}, {0, 0, 2, 2, 2}},  // a count of 0 shifts nothing
        {{0, 1}, {1}},
        {{}, {}},  // no card at all: an empty deck
    };
    for (const Case& c : cases) {
        HostTable t(c.counts, 1);
        const auto& definitions = t.Registry().deckBuilder->cardDefinitions;
        const int n = int(c.definitionOfCard.size());
        // An ASSERT, so that a wrong count ends the test before CardAt is asked for a card that
        // was not made.
        ASSERT_EQ(int(t.HostScene().GetWorld().All<Card>().size()), n);
        std::vector<int> sorted;
        for (int i = 0; i < n; ++i) {
            const Card& card = t.CardAt(i);
            const CardDefinition& definition = definitions[std::size_t(c.definitionOfCard[std::size_t(i)])];
            EXPECT_EQ(card.cardDefinitionId.Get(), definition.id);
            EXPECT_EQ(card.name_en.Get(), definition.name_en);
            EXPECT_EQ(card.name_fr.Get(), definition.name_fr);
            EXPECT_EQ(card.front_image_path.Get(), definition.front_image_path);
            EXPECT_EQ(card.back_image_path.Get(), definition.back_image_path);
            // The card's own turn is 0 although the deck stands at 180: the two rotations are
            // stored separately.
            EXPECT_EQ(Turns::Vertical(card.rotation.Get()), 0);
            EXPECT_FALSE(card.isBeeingDragged.Get());
            EXPECT_EQ(card.handDraggingIt.Get(), Constants::DEFAULT_UINT);
            // Builds 0 to n - 1, the chain order expected of an unshuffled deck; with no cards it
            // stays empty.
            sorted.push_back(i);
        }
        EXPECT_EQ(t.Order(t.GetDeck()), sorted);
        EXPECT_EQ(Turns::Vertical(t.GetDeck().rotation.Get()), 180);
        EXPECT_EQ(t.GetBoard().size.Get(), 0);
        EXPECT_EQ(t.OwnHand().size.Get(), 0);
        EXPECT_TRUE(t.GetCommands().unSpawnedGameObjetcs.empty());
        EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
        // The top card is asked for after the scene has settled; for an empty deck the answer is
        // null, not a stale card.
        t.Settle();
        EXPECT_EQ(t.GetDeck().GetTopCard(), n > 0 ? &t.CardAt(0) : nullptr);
    }
}

TEST(GameSetupTest, AJoiningPhoneGetsTheSameTable) {
    HostTable t({2, 3}, 1);
    t.MirrorAll();
    EXPECT_EQ(t.ClientViolations(), std::vector<std::string>{});
    const Deck* copy = t.phones.client.Manager().GetDeck();
    ASSERT_NE(copy, nullptr);
    // Comparing ids directly works because an object has the same id on the host and on the
    // client.
    EXPECT_EQ(copy->firstCardId.Get(), t.GetDeck().firstCardId.Get());
    EXPECT_EQ(copy->rotation.Get(), t.GetDeck().rotation.Get());
}

TEST(GameSetupTest, ObjectsAreSpawnedInTheOrderTheyWerePrepared) {
    test::TableFixture phones;
    // The hand is the only object in the world at first, which is why the count below is still 1
    // after two objects have been prepared.
    const NetId hand = phones.SpawnOnHost<Hand>(true).GetNetId();
    HostCommands commands(phones.host.GetScene(), hand);
    commands.CmdInstantiateDeck(false);
    commands.CmdInstantiateBoard();
    ASSERT_EQ(commands.unSpawnedGameObjetcs.size(), 2u);
    EXPECT_EQ(phones.host.GetWorld().Count(), 1u);  // prepared objects exist nowhere yet
    commands.CmdSpawnGameObjects();
    EXPECT_TRUE(commands.unSpawnedGameObjetcs.empty());
    Deck* deck = phones.host.Manager().GetDeck();
    Board* board = phones.host.Manager().GetBoard();
    ASSERT_TRUE(deck && board);
    // Ids are taken to grow in spawn order, so the smaller one shows that the deck, prepared
    // first, was also spawned first.
    EXPECT_LT(deck->GetNetId(), board->GetNetId());
    EXPECT_EQ(Turns::Vertical(deck->rotation.Get()), 180);  // not visible: backs shown
}

TEST(GameSetupTest, ASecondSetupChangesNothing) {
    HostTable t(4);
    const std::size_t objects = t.HostScene().GetWorld().Count();
    // The constructor has already set this table up. Another run must add no objects and leave the
    // chains sound.
    t.GetCommands().CmdInitGame();
    EXPECT_EQ(t.HostScene().GetWorld().Count(), objects);
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

TEST(GameSetupTest, TheCardsOfALeavingPlayerAreReplacedFaceDownOnTheBoard) {
    HostTable t(6, 1);
    HostCommands& commands = t.GetCommands();
    commands.AddCardToBoard(t.Id(5), t.GetBoard().GetNetId(), {0, 0, 0});
    t.DealTo(t.OtherHand(), {1, 4, 2});
    // The leaving player's hand goes, and the cards in it with it; the host prepares one card for
    // each card the hand held, walking its chain.
    std::vector<std::pair<std::string, int>> lost;
    // Definitions and indices are copied out while the cards still exist; after the Destroy calls
    // there is nothing left to read them from.
    for (int index : t.Order(t.OtherHand())) lost.emplace_back(t.CardAt(index).cardDefinitionId.Get(), index);
    World& world = t.HostScene().GetWorld();
    for (int index : {1, 4, 2}) world.Destroy(t.Id(index));
    world.Destroy(t.OtherHand().GetNetId());
    // Prepares the cards in hand order 1, 4, 2. Each is later dropped in front of the one before,
    // so the board reads 2, 4, 1 and then card 5, which was there already.
    for (const auto& [definition, index] : lost) commands.CmdInstantiateCard(definition, index);
    commands.CmdSpawnMissingCards();

    EXPECT_TRUE(commands.unSpawnedGameObjetcs.empty());
    EXPECT_EQ(t.Order(t.GetBoard()), (std::vector<int>{2, 4, 1, 5}));  // the last one dropped on top
    for (const auto& [definition, index] : lost) {
        const Card& card = t.CardAt(index);
        EXPECT_EQ(card.cardDefinitionId.Get(), definition);
        EXPECT_TRUE(t.ShowsBack(card));
        EXPECT_EQ(card.position.Get(), (Vec3{5, 0, 0}));
        // A small random tilt can go either way, and angles wrap at 360: a tilt of -10 reads as
        // 350 and one of 9 as 9. The check after the range wants whole degrees.
        const float angle = Turns::AboutZ(card.rotation.Get());
        EXPECT_TRUE(angle <= 9 || angle >= 350) << angle;
        EXPECT_EQ(angle, std::round(angle));
    }
    EXPECT_EQ(t.HostViolations(), std::vector<std::string>{});
}

TEST(GameSetupTest, AnUnknownDefinitionPreparesNoCard) {
    HostTable t(3);
    t.GetCommands().CmdInstantiateCard("no_such_card", 0);
    EXPECT_TRUE(t.GetCommands().unSpawnedGameObjetcs.empty());
    // With nothing prepared, spawning has to be harmless and the three original cards remain.
    t.GetCommands().CmdSpawnMissingCards();
    EXPECT_EQ(t.HostScene().GetWorld().All<Card>().size(), 3u);
}

}  // namespace
}  // namespace felt
