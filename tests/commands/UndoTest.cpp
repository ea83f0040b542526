// Taking back one's own last move, over real TCP on loopback with a host and two phones: each
// kind of move is undone exactly (piles, chains, places, turns and the identities each phone may
// see), and every unsafe or foreign undo is refused with nothing changed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/UndoOffer.h"
#include "history/HistoryManager.h"
#include "panels/LogsManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

// Dereferenced without a check, so a phone must already have its own hand. The fixture's
// constructor settles the room before it calls this for Ana and Bo.
Hand& OwnHand(PhoneScene& phone) {
    return *phone.Manager().LocalHand();
}
// Commands sent through this go out as that phone's own player, which decides whose last move they
// become.
Commands Own(PhoneScene& phone) {
    return *Commands::GetCommands(phone.GetScene());
}

// Everything a phone holds of the table's places and of the cards' faces.
std::string TableOn(PhoneScene& phone) {
    // The result is one text per phone. Two snapshots are equal only if piles, links, positions,
    // turns and visible faces all agree, and a failed comparison prints the rows that differ.
    // Numbers go through std::to_string, so decimals are compared to six places.
    std::string text;
    // The first card's id is printed only when the pile has one, so a stale id left in an empty
    // pile does not count as a difference.
    const auto pile = [&](const char* name, std::uint32_t id, bool has, std::uint32_t first, int size) {
        text += std::string(name) + " " + std::to_string(id) +
                (has ? " first " + std::to_string(first) : " empty") + " size " + std::to_string(size) + "\n";
    };
    const Deck& deck = *phone.Manager().GetDeck();
    pile("deck", deck.GetNetId(), deck.hasFirstCardId.Get(), deck.firstCardId.Get(), deck.size.Get());
    // An empty deck prints 0 for its last card, again so that a leftover id is ignored.
    text += "deck last " + std::to_string(deck.hasLastCardId.Get() ? deck.lastCardId.Get() : 0) + "\n";
    const Board& board = *phone.Manager().GetBoard();
    pile("board", board.GetNetId(), board.hasFirstCardId.Get(), board.firstCardId.Get(), board.size.Get());
    // Rows are keyed by net id, so the text does not depend on the order in which the world hands
    // out hands and cards.
    std::map<NetId, std::string> sorted;
    for (const Hand* hand : phone.GetWorld().All<Hand>()) {
        std::string line;
        line = "hand " + std::to_string(hand->size.Get()) + " " +
               (hand->hasFirstCardId.Get() ? std::to_string(hand->firstCardId.Get()) : "-");
        sorted[hand->GetNetId()] = line;
    }
    for (const Card* card : phone.GetWorld().All<Card>()) {
        // Only x and y of the position go into the row; a difference in z alone would not show.
        const Vec3 p = card->position.Get();
        const Quat r = card->rotation.Get();
        // The face is the definition id as this phone holds it, blank where the card's identity is
        // withheld. The snapshot therefore also catches a phone that learns or keeps a face it
        // should not see. The previous and next links catch a card put back in the right pile but
        // at the wrong place.
        sorted[card->GetNetId()] =
            card->ownerType.Get() + " " + std::to_string(card->ownerId.Get()) + " at " + std::to_string(p.x) +
            "," + std::to_string(p.y) + " turn " + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
            std::to_string(r.z) + "," + std::to_string(r.w) + " prev " +
            (card->hasPrevCardId.Get() ? std::to_string(card->prevCardId.Get()) : "-") + " next " +
            (card->hasNextCardId.Get() ? std::to_string(card->nextCardId.Get()) : "-") + " face '" +
            card->cardDefinitionId.Get() + "' held " + std::to_string(card->isBeeingDragged.Get());
    }
    for (const auto& [id, line] : sorted) text += std::to_string(id) + ": " + line + "\n";
    return text;
}

// The counts are zero for all 54 entries except 2 to 13, one each, which makes 14 - 2 = 12 cards.
MultiPhoneHarness::Options TwelveCards() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 14; ++i) options.cardsCount[i] = 1;
    return options;
}

// The members are public because the move cases reach them through an UndoTest reference from
// inside a test body. A test body belongs to a class derived from this one, and protected members
// cannot be reached through a reference to the base.
class UndoTest : public ::testing::Test {
  public:
    // Bo joins in French so that refusals and history entries are checked in both languages. The
    // net ids are read only after the room has settled, when both hands exist.
    UndoTest() : room(TwelveCards()), ana(room.Join("Ana", "Red")), bo(room.Join("Bo", "Green", "French")) {
        EXPECT_TRUE(room.Settle());
        deckId = room.Host().Manager().GetDeck()->GetNetId();
        boardId = room.Host().Manager().GetBoard()->GetNetId();
        anaHand = OwnHand(ana).GetNetId();
        boHand = OwnHand(bo).GetNetId();
    }
    // The card at `index` of the host's deck chain.
    NetId DeckCard(int index) { return room.Host().Manager().GetDeck()->GetCard(index)->GetNetId(); }
    // Read afresh on each call: after a move off the deck it names another card, so a test that
    // needs the same card later must keep the id.
    NetId TopCard() { return room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(); }
    Card& OnHost(NetId card) { return *room.Host().Manager().FindCard(card); }
    // One text per phone in the order of AllPhones, so two results can be compared phone by phone.
    std::vector<std::string> Tables() {
        std::vector<std::string> tables;
        for (PhoneScene* phone : room.AllPhones()) tables.push_back(TableOn(*phone));
        return tables;
    }
    // An empty history gives an empty string, so a search in the result fails as an expectation
    // instead of reading past the end.
    std::string LastEntry(PhoneScene& phone) {
        const auto& history = phone.GetScene().Get<HistoryManager>()->history;
        return history.empty() ? "" : history.back();
    }
    // Ana asks to take back her last move, through the offer as the chip does.
    void AnaTakesBack() {
        // ASSERT_TRUE leaves only this helper. If nothing was on offer the test is marked as
        // failed but its caller goes on, without the settling below.
        ASSERT_TRUE(UndoOffer::Of(ana.GetScene()).TakeBack());
        Settle();
    }
    // A table that does not change is settled at once: the frames first let what was just sent
    // reach the host and its answer come back.
    // What the strip of a phone says of a refused undo, in its language.
    static std::string Refusal(PhoneScene& phone) {
        return phone.Manager().languageSelection == "French" ? "La carte a bougé depuis."
                                                             : "The card has moved since.";
    }
    void Settle() {
        for (int i = 0; i < 5; ++i) room.Frame();
        ASSERT_TRUE(room.Settle());
    }

    // The room must stay declared before the two references: members are initialised in order of
    // declaration, and Join is called on the room to obtain them.
    MultiPhoneHarness room;
    PhoneScene& ana;
    PhoneScene& bo;
    NetId deckId = 0, boardId = 0, anaHand = 0, boHand = 0;
};

// The preparation and the move are kept apart so that the table can settle and be recorded between
// them. That record is what the undo has to restore.
struct MoveCase {
    const char* name;
    // Lays out the table before the move.
    std::function<void(UndoTest&)> prepare;
    // Ana's move.
    std::function<void(UndoTest&)> move;
};

TEST_F(UndoTest, EachKindOfOwnMoveIsTakenBackExactlyOnEveryPhone) {
    Commands host = Own(room.Host());
    // The host deals these cards, so the preparation does not become Ana's own last move. Index 0
    // of the deck is a different card each time, since the one before it has left the chain.
    const auto toAna = [this, &host](int deckIndex, int gap) {
        host.CmdAddCardToHand(DeckCard(deckIndex), anaHand, gap);
    };
    const auto onBoard = [this, &host](NetId card, Vec3 xyr) { host.CmdAddCardToBoard(card, boardId, xyr); };
    const std::vector<MoveCase> cases = {
        {"deck to own hand", [](UndoTest&) {},
         [](UndoTest& t) { Own(t.ana).CmdAddCardToHand(t.TopCard(), t.anaHand, 0); }},
        {"own hand to the board, between two cards of the hand",
         [&](UndoTest&) {
             // Gaps 0, 1 and 2 each lie after the cards already dealt, so the three cards end up
             // in the order in which they came.
             toAna(0, 0);
             toAna(0, 1);
             toAna(0, 2);
         },
         [](UndoTest& t) {
             // Card 1 of three has a neighbour on both sides, so the undo has to mend the links of
             // both as well as the card's own.
             Own(t.ana).CmdAddCardToBoard(OwnHand(t.ana).GetCard(1)->GetNetId(), t.boardId, {3, 2, 30});
         }},
        {"board to own hand, from under another card",
         [&](UndoTest& t) {
             // The second board card gives the chain an order to restore: the undo must return the
             // moved card to its old link as well as to its old position. The card dealt to Ana
             // gives gap 1 of her hand a meaning, behind that card.
             onBoard(t.DeckCard(0), {0, 0, 10});
             onBoard(t.DeckCard(0), {20, 20, 0});
             toAna(0, 0);
         },
         [](UndoTest& t) {
             Own(t.ana).CmdAddCardToHand(t.room.Host().Manager().GetBoard()->GetCard(1)->GetNetId(),
                                         t.anaHand, 1);
         }},
        {"own hand to another player",
         [&](UndoTest&) {
             toAna(0, 0);
             toAna(0, 1);
         },
         [](UndoTest& t) {
             // Bo's phone learns this card's face with the gift, so the equal snapshots afterwards
             // also require that it has been blanked there again.
             Own(t.ana).CmdAddCardToHand(OwnHand(t.ana).GetCard(0)->GetNetId(), t.boHand, 0);
         }},
        {"own hand to the deck",
         [&](UndoTest&) {
             toAna(0, 0);
             toAna(0, 1);
         },
         [](UndoTest& t) { Own(t.ana).CmdAddCardToDeck(OwnHand(t.ana).GetCard(1)->GetNetId(), t.deckId); }},
        {"a board card flipped, from under another",
         [&](UndoTest& t) {
             onBoard(t.DeckCard(0), {-5, 4, 45});
             onBoard(t.DeckCard(0), {10, -10, 0});
         },
         [](UndoTest& t) {
             // A flip leaves the card in its pile, so here the rotation in each row carries the
             // difference.
             Own(t.ana).CmdFlipCard(t.room.Host().Manager().GetBoard()->GetCard(1)->GetNetId());
         }},
        {"a card of the own hand flipped",
         [&](UndoTest&) {
             toAna(0, 0);
             toAna(0, 1);
         },
         [](UndoTest& t) { Own(t.ana).CmdFlipCard(OwnHand(t.ana).GetCard(0)->GetNetId()); }},
        {"the own hand reordered",
         [&](UndoTest&) {
             toAna(0, 0);
             toAna(0, 1);
             toAna(0, 2);
         },
         [](UndoTest& t) {
             // Gap 3 of a three-card hand is the one after the last card, so the first card
             // travels from one end to the other without changing its owner.
             Own(t.ana).CmdAddCardToHand(OwnHand(t.ana).GetCard(0)->GetNetId(), t.anaHand, 3);
         }},
        {"a board card moved elsewhere on the board",
         [&](UndoTest& t) {
             onBoard(t.DeckCard(0), {1, 1, 5});
             onBoard(t.DeckCard(0), {15, 15, 0});
         },
         [](UndoTest& t) {
             // Owner and pile stay the same; position and turn must come back, from (-20, 8) to
             // the old place, along with the card's order in the chain.
             Own(t.ana).CmdAddCardToBoard(t.room.Host().Manager().GetBoard()->GetCard(1)->GetNetId(),
                                          t.boardId, {-20, 8, 90});
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a reset table, so no card placed by an earlier case can get in
        // the way of the next.
        host.CmdResetGame();
        Settle();
        c.prepare(*this);
        Settle();
        // Taken only after settling; a change still on its way to a phone would otherwise be
        // missing here and look like a fault of the undo.
        const std::vector<std::string> before = Tables();
        c.move(*this);
        Settle();
        // Proves that the move did something. Without it, a move that was ignored would let the
        // comparison after the undo pass for nothing.
        ASSERT_NE(Tables(), before);
        ASSERT_TRUE(UndoOffer::Of(ana.GetScene()).Offered());
        AnaTakesBack();
        EXPECT_EQ(Tables(), before);
        // The snapshots compare each phone with its own past; this asks the harness for
        // differences as well, and expects none.
        for (PhoneScene* phone : room.AllPhones())
            EXPECT_EQ(room.Differences(*phone), std::vector<std::string>{});
        // The undo itself is entered in the history, and each phone words that entry in its own
        // language: English on the host, French on Bo's.
        EXPECT_NE(LastEntry(room.Host()).find("Ana</color> took back a move."), std::string::npos)
            << LastEntry(room.Host());
        EXPECT_NE(LastEntry(bo).find("Ana</color> a repris son coup."), std::string::npos) << LastEntry(bo);
        // The strip is where refusals are shown, so it must stay empty after an undo that was
        // granted.
        EXPECT_EQ(ana.GetScene().Get<LogsManager>()->log, "");
    }
}

// An empty definition id means that the phone does not know the card. The identity has to follow
// the holder: to Ana, then to Bo, then back to Ana with nothing left on Bo's phone.
TEST_F(UndoTest, ACardGivenAwayAndTakenBackIsBlankedAgainOnThePhoneThatNoLongerHoldsIt) {
    Own(room.Host()).CmdAddCardToHand(TopCard(), anaHand, 0);
    Settle();
    const NetId card = OwnHand(ana).GetCard(0)->GetNetId();
    EXPECT_FALSE(ana.Manager().FindCard(card)->cardDefinitionId.Get().empty());
    EXPECT_TRUE(bo.Manager().FindCard(card)->cardDefinitionId.Get().empty());
    Own(ana).CmdAddCardToHand(card, boHand, 0);
    Settle();
    EXPECT_FALSE(bo.Manager().FindCard(card)->cardDefinitionId.Get().empty());
    // The card now lies in Bo's hand, but giving it was Ana's own last move, so it is hers to take
    // back.
    AnaTakesBack();
    EXPECT_TRUE(OnHost(card).ownerId.Get() == anaHand);
    EXPECT_FALSE(ana.Manager().FindCard(card)->cardDefinitionId.Get().empty());
    EXPECT_TRUE(bo.Manager().FindCard(card)->cardDefinitionId.Get().empty());
}

// Each refusal leaves every phone's table as it was and tells Ana's phone, and only hers.
TEST_F(UndoTest, UnsafeForeignOldAndRepeatedUndosAreRefusedAndChangeNothing) {
    Commands host = Own(room.Host());
    Commands anaCommands = Own(ana), boCommands = Own(bo);
    // `told`: the phone that hears of the refusal; none when the host only logs it.
    const auto expectRefused = [&](const std::function<void()>& ask, PhoneScene* told) {
        // The strips are cleared first because refusals share one wording: a message left from an
        // earlier block would otherwise pass for the new one.
        for (PhoneScene* phone : room.AllPhones()) phone->GetScene().Get<LogsManager>()->log.clear();
        const std::vector<std::string> before = Tables();
        // The host's history must not grow, as a refused undo leaves no entry.
        const std::size_t entries = room.Host().GetScene().Get<HistoryManager>()->history.size();
        ask();
        // The answer is awaited before settling, since a refusal changes nothing on the table that
        // settling could wait for.
        if (told != nullptr) {
            const LogsManager& strip = *told->GetScene().Get<LogsManager>();
            EXPECT_TRUE(room.RunUntil([&] { return strip.log == Refusal(*told); }, 600));
        }
        Settle();
        EXPECT_EQ(Tables(), before);
        EXPECT_EQ(room.Host().GetScene().Get<HistoryManager>()->history.size(), entries);
    };
    // The id is read before the command, because the top card is another one afterwards. Each call
    // also makes this drop Ana's last move, which the blocks below then try to undo.
    const auto dropOnBoard = [&](Vec3 xyr) {
        const NetId card = TopCard();
        anaCommands.CmdAddCardToBoard(card, boardId, xyr);
        Settle();
        return card;
    };

    {
        // The card stays on the board and only shifts from (0, 0) to (5, 5). Even so, a move by
        // someone else bars the undo.
        SCOPED_TRACE("moved since");
        const NetId card = dropOnBoard({0, 0, 0});
        host.CmdAddCardToBoard(card, boardId, {5, 5, 0});
        Settle();
        expectRefused([&] { anaCommands.CmdUndoMove(anaHand, card); }, &ana);
    }
    {
        // Holding a card bars the undo only while it lasts, and the refusal does not use the undo
        // up: the same request succeeds once Bo lets go.
        SCOPED_TRACE("held, then let go");
        const NetId card = dropOnBoard({-15, 0, 0});
        boCommands.CmdSetHandHoldingCard(boHand, card, true);
        Settle();
        expectRefused([&] { anaCommands.CmdUndoMove(anaHand, card); }, &ana);
        boCommands.CmdSetHandHoldingCard(boHand, card, false);
        Settle();
        anaCommands.CmdUndoMove(anaHand, card);
        Settle();
        EXPECT_TRUE(OnHost(card).IsOwnedBy(Constants::Owner::deck));
    }
    {
        // The cover lies one unit away on each axis, at (-14, -14) over (-15, -15), so the two
        // cards overlap. Moving it off makes the undo possible again.
        SCOPED_TRACE("covered, then uncovered");
        const NetId card = dropOnBoard({-15, -15, 0});
        const NetId cover = TopCard();
        boCommands.CmdAddCardToBoard(cover, boardId, {-14, -14, 20});
        Settle();
        expectRefused([&] { anaCommands.CmdUndoMove(anaHand, card); }, &ana);
        // A card put down far from it lies on another part of the table.
        boCommands.CmdAddCardToBoard(cover, boardId, {20, 20, 0});
        Settle();
        anaCommands.CmdUndoMove(anaHand, card);
        Settle();
        EXPECT_TRUE(OnHost(card).IsOwnedBy(Constants::Owner::deck));
    }
    {
        SCOPED_TRACE("someone else's");
        const NetId card = dropOnBoard({10, -10, 0});
        // Bo's phone names Ana as the player, then asks as himself for her card.
        expectRefused([&] { boCommands.CmdUndoMove(anaHand, card); }, nullptr);
        EXPECT_EQ(ana.GetScene().Get<LogsManager>()->log, "");
        // This time the named hand really is Bo's, but the card's last move is Ana's. The refusal
        // goes to the phone that asked, and her strip stays empty.
        expectRefused([&] { boCommands.CmdUndoMove(boHand, card); }, &bo);
        EXPECT_EQ(ana.GetScene().Get<LogsManager>()->log, "");
        EXPECT_TRUE(OnHost(card).IsOwnedBy(Constants::Owner::board));
    }
    {
        // The first card has not been touched since Ana took it, yet her later drop of another
        // card has replaced it as her last move.
        SCOPED_TRACE("an old move");
        const NetId first = TopCard();
        anaCommands.CmdAddCardToHand(first, anaHand, 0);
        Settle();
        dropOnBoard({-20, 20, 0});
        expectRefused([&] { anaCommands.CmdUndoMove(anaHand, first); }, &ana);
    }
    {
        // Each operation follows a fresh move by Ana, so there is something it has to cancel.
        SCOPED_TRACE("a deck operation, or a sort of the own hand");
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            {"shuffle", [&] { anaCommands.CmdShuffleDeck(); }},
            {"deck flip", [&] { anaCommands.CmdFlipDeck(); }},
            {"the own hand sorted", [&] { anaCommands.CmdSortOwnHand(); }},
            {"reset", [&] { anaCommands.CmdResetGame(); }},
        };
        for (const auto& [name, operation] : operations) {
            SCOPED_TRACE(name);
            const NetId card = TopCard();
            anaCommands.CmdAddCardToHand(card, anaHand, 0);
            operation();
            Settle();
            // The offer must be gone on Ana's phone, and taking it back must report failure. The
            // command below then goes past the offer straight to the host, which has to refuse by
            // itself.
            EXPECT_FALSE(UndoOffer::Of(ana.GetScene()).Offered());
            EXPECT_FALSE(UndoOffer::Of(ana.GetScene()).TakeBack());
            expectRefused([&] { anaCommands.CmdUndoMove(anaHand, card); }, &ana);
        }
        // Bo's card put on the deck is stirred by Ana's shuffle: no longer his to take back.
        const NetId bos = TopCard();
        boCommands.CmdAddCardToHand(bos, boHand, 0);
        Settle();
        boCommands.CmdAddCardToDeck(bos, deckId);
        Settle();
        anaCommands.CmdShuffleDeck();
        Settle();
        expectRefused([&] { boCommands.CmdUndoMove(boHand, bos); }, &bo);
    }
    {
        // Only one step can be undone. After the board move is taken back, neither that undo nor
        // the earlier move from deck to hand can be reversed.
        SCOPED_TRACE("a second undo, and the undo of an undo");
        const NetId card = TopCard();
        anaCommands.CmdAddCardToHand(card, anaHand, 0);
        Settle();
        anaCommands.CmdAddCardToBoard(card, boardId, {0, 20, 0});
        Settle();
        AnaTakesBack();
        EXPECT_TRUE(OnHost(card).ownerId.Get() == anaHand);
        EXPECT_FALSE(UndoOffer::Of(ana.GetScene()).Offered());
        expectRefused([&] { anaCommands.CmdUndoMove(anaHand, card); }, &ana);
    }
}

TEST_F(UndoTest, TheOfferLastsEightSecondsAfterTheOwnMove) {
    Own(ana).CmdAddCardToHand(TopCard(), anaHand, 0);
    UndoOffer& offer = UndoOffer::Of(ana.GetScene());
    // No frame has run since the command, so the offer has to appear with the command itself and
    // not with the host's answer.
    EXPECT_TRUE(offer.Offered());
    // Measured on the room's clock, which the frames in RunUntil move forward; the 0.1 leaves room
    // for the length of a frame.
    const double start = room.Time();
    ASSERT_TRUE(room.RunUntil([&] { return !offer.Offered(); }));
    EXPECT_NEAR(room.Time() - start, UndoOffer::kOfferSeconds, 0.1);
    EXPECT_FALSE(UndoOffer::Of(bo.GetScene()).Offered());
}

}  // namespace
}  // namespace felt
