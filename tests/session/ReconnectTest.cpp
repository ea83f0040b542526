// A player whose connection is lost keeps his seat and his cards for the seat grace: his phone
// comes back by itself with its device token and finds his hand as it was; when the grace ends
// he leaves as a quitting player does; a token that is not his takes nothing, and a room that
// does not hold his seat does not seat him.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "panels/ReconnectingCover.h"
#include "platform/net/NetLimits.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/ConnectionMarks.h"
#include "session/CustomNetworkManager.h"
#include "session/Reconnector.h"
#include "support/MultiPhoneHarness.h"
#include "table/Card.h"
#include "table/ConnectionMark.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

constexpr float kPeerTimeout = 2;
constexpr float kSeatGrace = 6;

MultiPhoneHarness::Options SmallTable() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 7; ++i) options.cardsCount[i] = 1;
    options.limits.peerTimeout = kPeerTimeout;
    options.limits.seatGrace = kSeatGrace;
    return options;
}

Hand& OwnHand(PhoneScene& phone) { return *phone.Manager().LocalHand(); }
bool Lost(PhoneScene& phone) { return phone.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }
bool Covered(PhoneScene& phone) { return phone.GetScene().Get<ReconnectingCover>()->IsShown(); }

int CountContaining(PhoneScene& phone, const std::string& text) {
    const auto& lines = phone.GetScene().Get<HistoryManager>()->history;
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// The cards of a hand as `phone` sees them, first to last.
std::vector<NetId> Chain(PhoneScene& phone, NetId handId) {
    std::vector<NetId> cards;
    const Hand* hand = phone.GetWorld().Find<Hand>(handId);
    const Card* card = hand && hand->hasFirstCardId.Get() ? phone.GetWorld().Find<Card>(hand->firstCardId.Get()) : nullptr;
    while (card != nullptr && cards.size() < 10) {
        cards.push_back(card->GetNetId());
        card = card->hasNextCardId.Get() ? phone.GetWorld().Find<Card>(card->nextCardId.Get()) : nullptr;
    }
    return cards;
}

ConnectionMark::Kind MarkOf(PhoneScene& seen, NetId handId) {
    return ConnectionMark::FromValue(seen.GetWorld().Find<Hand>(handId)->connectionMark.Get());
}

struct Reconnect : ::testing::Test {
    MultiPhoneHarness room{SmallTable()};
    PhoneScene& ann = room.Join("Ann", "Red", "French");
    PhoneScene& bob = room.Join("Bob", "Green");

    void SetUp() override { ASSERT_TRUE(room.Settle()); }

    // Bob draws `count` cards from the deck into his hand.
    void Draw(int count) {
        Commands commands = *Commands::GetCommands(bob.GetScene());
        for (int i = 0; i < count; ++i) {
            commands.CmdAddCardToHand(bob.Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHand(bob).GetNetId(), 0);
            ASSERT_TRUE(room.Settle());
        }
    }
    // Bob's phone stops (a Wi-Fi drop, a stopped process) until the host holds his seat.
    void LoseBob(NetId bobHand) {
        room.Freeze(bob);
        ASSERT_TRUE(room.RunUntil([&] { return MarkOf(ann, bobHand) == ConnectionMark::Kind::Reconnecting; }));
    }
};

TEST_F(Reconnect, ADroppedPhoneTakesItsSeatBackWithTheSameCardsInTheSameOrder) {
    Draw(3);
    const NetId bobHand = OwnHand(bob).GetNetId();
    const std::vector<NetId> cards = Chain(room.Host(), bobHand);
    ASSERT_EQ(cards.size(), 3u);
    LoseBob(bobHand);
    // Away, his cards stay in his hand on every phone that plays on.
    EXPECT_EQ(Chain(ann, bobHand), cards);
    EXPECT_EQ(Chain(room.Host(), bobHand), cards);
    EXPECT_EQ(CountContaining(room.Host(), " was disconnected."), 0);

    room.Freeze(bob, false);
    bool covered = false;
    ASSERT_TRUE(room.RunUntil([&] {
        covered = covered || Covered(bob);
        return bob.Manager().LocalHand() != nullptr && !Covered(bob);
    }));
    ASSERT_TRUE(room.Settle());
    EXPECT_TRUE(covered);  // "Reconnecting…" showed meanwhile
    EXPECT_FALSE(Lost(bob));
    EXPECT_EQ(OwnHand(bob).GetNetId(), bobHand);
    for (PhoneScene* phone : room.AllPhones()) EXPECT_EQ(Chain(*phone, bobHand), cards);
    // His phone, a new connection now, knows his cards again; Ann's still does not.
    for (NetId id : cards) {
        EXPECT_EQ(bob.Manager().FindCard(id)->GetCardIdentity(), room.Host().Manager().FindCard(id)->GetCardIdentity());
        EXPECT_FALSE(ann.Manager().FindCard(id)->IdentityKnown());
    }
    EXPECT_EQ(CountContaining(room.Host(), "Bob</color> is back with his cards."), 1);
    EXPECT_EQ(CountContaining(bob, "Bob</color> is back with his cards."), 1);
    EXPECT_EQ(CountContaining(ann, "Bob</color> est de retour avec ses cartes."), 1);
    EXPECT_EQ(CountContaining(room.Host(), "Bob</color> joined the game."), 1);  // not again
    EXPECT_TRUE(room.RunUntil([&] { return MarkOf(ann, bobHand) == ConnectionMark::Kind::Good; }));

    // His hand is his to play again.
    Commands commands = *Commands::GetCommands(bob.GetScene());
    commands.CmdAddCardToHand(bob.Manager().GetDeck()->GetTopCard()->GetNetId(), bobHand, 0);
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(room.Host().GetWorld().Find<Hand>(bobHand)->size.Get(), 4);
}

TEST_F(Reconnect, ASeatNotTakenBackInTimeIsLeftAsAQuitWouldLeaveItAndNoCardIsLost) {
    Draw(2);
    const NetId bobHand = OwnHand(bob).GetNetId();
    LoseBob(bobHand);
    const double away = room.Time();
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().Find<Hand>(bobHand) == nullptr; }));
    EXPECT_GE(room.Time() - away, kSeatGrace - ConnectionMarks::RENEW_INTERVAL - 0.1);
    EXPECT_LE(room.Time() - away, kSeatGrace + 1);
    ASSERT_TRUE(room.RunUntil([&] { return ann.GetWorld().All<Card>().size() == 5u && CountContaining(ann, "Bob</color> a été") == 1; }));
    EXPECT_EQ(CountContaining(room.Host(), "Bob</color> was disconnected."), 1);
    EXPECT_EQ(CountContaining(room.Host(), "Bob</color> dropped cards on the"), 1);
    EXPECT_EQ(CountContaining(ann, "Bob</color> a été déconnecté."), 1);
    for (PhoneScene* phone : {&room.Host(), &ann}) {
        EXPECT_EQ(phone->GetWorld().All<Card>().size(), 5u);
        EXPECT_EQ(phone->GetWorld().All<Hand>().size(), 2u);
    }
}

TEST_F(Reconnect, APhoneWhoseHostIsGoneTriesForTheGraceThenShowsTheDisconnectedScreen) {
    room.Freeze(room.Host());
    const double frozen = room.Time();
    bool covered = false;
    ASSERT_TRUE(room.RunUntil([&] {
        covered = covered || Covered(ann);
        return Lost(ann);
    }));
    EXPECT_TRUE(covered);
    EXPECT_GE(room.Time() - frozen, kSeatGrace);
    EXPECT_LE(room.Time() - frozen, kPeerTimeout + kSeatGrace + 1);
    EXPECT_FALSE(Covered(ann));
    EXPECT_EQ(ann.GetWorld().Count(), 0u);
}

// The host's process dies and a new room opens on its port within the grace: coming back there
// would sit the phones down as strangers, with the old game's history and players.
TEST_F(Reconnect, APhoneComingBackToAnotherRoomOnTheSameAddressDoesNotSitDownThere) {
    Draw(2);
    const std::string bobToken = bob.Session().DeviceToken();
    room.RestartHost();
    const double restarted = room.Time();
    bool covered = false;
    ASSERT_TRUE(room.RunUntil([&] {
        covered = covered || Covered(bob);
        return Lost(ann) && Lost(bob);
    }));
    EXPECT_TRUE(covered);
    EXPECT_LT(room.Time() - restarted, kSeatGrace);  // refused, not given up
    // They stop trying: the new room keeps its own player only, and nothing of the old game.
    ASSERT_FALSE(room.RunUntil([&] { return room.Host().GetWorld().All<Hand>().size() != 1u; },
                               int(3 * Reconnector::RETRY_INTERVAL / MultiPhoneHarness::kFrameTime)));
    EXPECT_EQ(CountContaining(room.Host(), "Bob"), 0);
    EXPECT_EQ(CountContaining(room.Host(), "Ann"), 0);
    for (PhoneScene* phone : {&ann, &bob}) {
        EXPECT_FALSE(Covered(*phone));
        EXPECT_FALSE(phone->Session().IsActive());
        EXPECT_EQ(phone->GetWorld().Count(), 0u);
        EXPECT_TRUE(phone->GetScene().Get<HistoryManager>()->history.empty());
    }

    // A first join, with the token a phone keeps, sits down in the new room as before.
    PhoneScene& bobAgain = room.Join("Bob", "Green", "English", bobToken);
    ASSERT_TRUE(room.RunUntil([&] { return bobAgain.Manager().LocalHand() != nullptr; }));
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 2u);
    EXPECT_EQ(OwnHand(bobAgain).size.Get(), 0);
    EXPECT_EQ(CountContaining(room.Host(), "Bob</color> joined the game."), 1);
}

// A phone may find its connection lost a little before the host does (each side counts from the
// last word it heard), and come back while the host still counts it as here.
TEST_F(Reconnect, APhoneBackBeforeTheHostFoundItGoneTriesAgainAndTakesItsSeat) {
    Draw(2);
    const NetId bobHand = OwnHand(bob).GetNetId();
    const std::vector<NetId> cards = Chain(room.Host(), bobHand);
    room.Freeze(bob);  // its old connection stays open on the host, silent
    PhoneScene& back = room.Join("Bob", "Green", "English", bob.Session().DeviceToken());
    back.Session().Rejoin();
    ASSERT_TRUE(room.RunUntil([&] { return !back.Session().IsActive(); }));
    EXPECT_FALSE(back.Session().LostForGood());  // closed to try again, not turned away
    EXPECT_EQ(MarkOf(room.Host(), bobHand), ConnectionMark::Kind::Good);
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 3u);

    ASSERT_TRUE(room.RunUntil([&] { return MarkOf(room.Host(), bobHand) == ConnectionMark::Kind::Reconnecting; }));
    back.Session().Rejoin();
    ASSERT_TRUE(room.RunUntil([&] { return back.Manager().LocalHand() != nullptr && Chain(back, bobHand) == cards; }));
    EXPECT_EQ(OwnHand(back).GetNetId(), bobHand);
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 3u);
}

TEST_F(Reconnect, OnlyThePhonesOwnTokenTakesTheSeatBackEvenAfterItsProcessStartedAgain) {
    Draw(2);
    const NetId bobHand = OwnHand(bob).GetNetId();
    const std::vector<NetId> cards = Chain(room.Host(), bobHand);
    const std::string bobToken = bob.Session().DeviceToken();
    LoseBob(bobHand);

    // A stranger gets a seat of his own; Bob's stays his, with his cards.
    PhoneScene& carl = room.Join("Carl", "Blue");
    ASSERT_TRUE(room.RunUntil([&] { return carl.Manager().LocalHand() != nullptr; }));
    EXPECT_NE(OwnHand(carl).GetNetId(), bobHand);
    EXPECT_EQ(Chain(room.Host(), bobHand), cards);
    EXPECT_EQ(MarkOf(room.Host(), bobHand), ConnectionMark::Kind::Reconnecting);

    // The token of a player who is here takes no seat at all.
    PhoneScene& copy = room.Join("Ann", "Red", "English", ann.Session().DeviceToken());
    ASSERT_TRUE(room.RunUntil([&] { return Lost(copy); }));
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 4u);
    EXPECT_NE(room.Host().GetWorld().Find<Hand>(OwnHand(ann).GetNetId()), nullptr);

    // Bob's phone started again (the old process stays stopped) keeps its token and its seat.
    PhoneScene& bobAgain = room.Join("Bob", "Green", "English", bobToken);
    ASSERT_TRUE(room.RunUntil([&] { return bobAgain.Manager().LocalHand() != nullptr && Chain(bobAgain, bobHand) == cards; }));
    EXPECT_EQ(OwnHand(bobAgain).GetNetId(), bobHand);
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 4u);
}

}  // namespace
}  // namespace felt
