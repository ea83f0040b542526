#include <gtest/gtest.h>

#include "support/TableFixture.h"

namespace felt {
namespace {

using test::TableFixture;

void ExpectSameCard(const Card& a, const Card& b) {
    EXPECT_EQ(a.cardDefinitionId.Get(), b.cardDefinitionId.Get());
    EXPECT_EQ(a.name_en.Get(), b.name_en.Get());
    EXPECT_EQ(a.name_fr.Get(), b.name_fr.Get());
    EXPECT_EQ(a.front_image_path.Get(), b.front_image_path.Get());
    EXPECT_EQ(a.back_image_path.Get(), b.back_image_path.Get());
    EXPECT_EQ(a.ownerType.Get(), b.ownerType.Get());
    EXPECT_EQ(a.ownerId.Get(), b.ownerId.Get());
    EXPECT_EQ(a.position.Get(), b.position.Get());
    EXPECT_EQ(a.rotation.Get(), b.rotation.Get());
    EXPECT_EQ(a.initialIndex.Get(), b.initialIndex.Get());
    EXPECT_EQ(a.hasNextCardId.Get(), b.hasNextCardId.Get());
    EXPECT_EQ(a.nextCardId.Get(), b.nextCardId.Get());
    EXPECT_EQ(a.hasPrevCardId.Get(), b.hasPrevCardId.Get());
    EXPECT_EQ(a.prevCardId.Get(), b.prevCardId.Get());
    EXPECT_EQ(a.isBeeingDragged.Get(), b.isBeeingDragged.Get());
    EXPECT_EQ(a.handDraggingIt.Get(), b.handDraggingIt.Get());
}

std::uint64_t MaskOf(const std::vector<std::uint8_t>& delta) {
    Reader reader(delta);
    std::uint64_t mask = 0;
    EXPECT_TRUE(reader.ReadPackedUInt64(mask));
    return mask;
}

// The fixture's client watches as connection 1; a hand of that connection is its own.
Hand& HandOfTheClient(TableFixture& t) {
    Hand& hand = t.SpawnOnHost<Hand>();
    NetworkIdentity identity = hand.Identity();
    identity.owner = 1;
    hand.SetIdentity(identity);
    return hand;
}

void SetIdentity(Card& card) {
    card.cardDefinitionId.Set("classic_02");
    card.name_en.Set("Ace of Clubs");
    card.name_fr.Set("As de Trèfle");
    card.front_image_path.Set("Classic/1_club");
    card.initialIndex.Set(12);
}

TEST(ReplicationTest, CardFullStateAndDeltaReachTheClient) {
    TableFixture t;
    Hand& hand = HandOfTheClient(t);
    Card& card = t.SpawnOnHost<Card>();
    SetIdentity(card);
    card.back_image_path.Set("Classic/back");
    card.ownerType.Set("board");  // face up on the board: every phone sees it
    card.ownerId.Set(7);
    card.position.Set({1.5f, -2, 0});
    card.rotation.Set(Quat::Euler(0, 0, 30));
    card.hasNextCardId.Set(true);
    card.nextCardId.Set(300);
    card.hasPrevCardId.Set(true);
    card.prevCardId.Set(2288);
    card.isBeeingDragged.Set(true);
    card.handDraggingIt.Set(hand.GetNetId());
    card.ClearDirty();

    t.MirrorOnClient(hand, true);
    Card& copy = t.MirrorOnClient(card);
    ExpectSameCard(card, copy);
    EXPECT_EQ(copy.updateRequestCount, 2);
    EXPECT_EQ(copy.draggingHand.Id(), hand.GetNetId());

    card.ownerType.Set("hand");
    card.ownerId.Set(hand.GetNetId());
    EXPECT_EQ(card.DirtyMask(), 0x60u);
    const auto delta = t.SendDelta(card);
    // mask 0x60, "hand" (length 5 = 4 bytes + 1), the packed id
    EXPECT_EQ(delta, (std::vector<std::uint8_t>{0x60, 0x05, 0x00, 'h', 'a', 'n', 'd', std::uint8_t(hand.GetNetId())}));
    ExpectSameCard(card, copy);
    EXPECT_EQ(card.DirtyMask(), 0u);
}

// What a phone holds of a card whose face it may not see: the card's place, links and back, and
// an empty identity, in the full state and in every delta; the identity comes with the move that
// shows it the face and goes with the one that hides it.
TEST(ReplicationTest, AnIdentityReachesOnlyAPhoneThatSeesTheFace) {
    TableFixture t;
    Hand& own = HandOfTheClient(t);
    Hand& other = t.SpawnOnHost<Hand>();
    Board& board = t.SpawnOnHost<Board>();
    Card& card = t.SpawnOnHost<Card>();
    SetIdentity(card);
    card.back_image_path.Set("Classic/back");
    card.ownerType.Set("hand");
    card.ownerId.Set(other.GetNetId());
    card.ClearDirty();
    t.MirrorOnClient(own, true);
    t.MirrorOnClient(other);
    t.MirrorOnClient(board);
    Card& copy = t.MirrorOnClient(card);
    EXPECT_EQ(copy.GetCardIdentity(), CardIdentity{});
    EXPECT_FALSE(copy.IdentityKnown());
    EXPECT_EQ(copy.back_image_path.Get(), "Classic/back");
    EXPECT_EQ(copy.ownerId.Get(), other.GetNetId());
    t.StepBoth();
    EXPECT_EQ(copy.face.texturePath, "Cards/Classic/back") << "a card it may not see shows its back on both sides";

    // A change of a face it may not see does not even set a bit for it.
    card.name_en.Set("Two of Clubs");
    EXPECT_FALSE(card.HasDeltaFor(1));
    card.name_en.Set("Ace of Clubs");
    card.ClearDirty();

    // Into its own hand: the identity comes with the move.
    card.ownerId.Set(own.GetNetId());
    EXPECT_EQ(MaskOf(t.SendDelta(card)), 0x40 | Card::kIdentityFields);
    ExpectSameCard(card, copy);
    EXPECT_EQ(copy.face.texturePath, "Cards/Classic/1_club");
    t.StepBoth(1.0f / 60, 30);

    // Face down on the board: the phone is sent the blank identity along with the move.
    card.ownerType.Set("board");
    card.ownerId.Set(board.GetNetId());
    card.rotation.Set(Quat::Euler(0, 180, 0));
    EXPECT_EQ(MaskOf(t.SendDelta(card)), 0x160 | Card::kIdentityFields);
    EXPECT_EQ(copy.GetCardIdentity(), CardIdentity{});
    EXPECT_EQ(copy.ownerType.Get(), "board");
    // The face it showed stays on the card while it turns away, then gives way to the back.
    t.StepBoth();
    EXPECT_EQ(copy.face.texturePath, "Cards/Classic/1_club");
    t.StepBoth(1.0f / 60, 60);
    EXPECT_TRUE(copy.IsFacingVerso());
    EXPECT_EQ(copy.face.texturePath, "Cards/Classic/back");

    // Turned face up: shown to every phone.
    card.rotation.Set(Quat::Euler(0, 0, 0));
    EXPECT_EQ(MaskOf(t.SendDelta(card)), 0x100 | Card::kIdentityFields);
    ExpectSameCard(card, copy);
}

TEST(ReplicationTest, PilesRoundTripEveryField) {
    TableFixture t;
    Deck& deck = t.SpawnOnHost<Deck>();
    Board& board = t.SpawnOnHost<Board>();
    Hand& hand = t.SpawnOnHost<Hand>();
    deck.rotation.Set(Quat::Euler(0, 180, 0));
    deck.firstCardId.Set(11);
    deck.hasFirstCardId.Set(true);
    deck.lastCardId.Set(99999);
    deck.hasLastCardId.Set(true);
    deck.size.Set(54);
    board.firstCardId.Set(12);
    board.hasFirstCardId.Set(true);
    board.size.Set(3);
    hand.name.Set("Zoé");
    hand.color.Set("Dark orange");
    hand.firstCardId.Set(13);
    hand.hasFirstCardId.Set(true);
    hand.size.Set(-1);

    Deck& d = t.MirrorOnClient(deck);
    Board& b = t.MirrorOnClient(board);
    Hand& h = t.MirrorOnClient(hand);
    EXPECT_EQ(d.rotation.Get(), deck.rotation.Get());
    EXPECT_EQ(d.firstCardId.Get(), 11u);
    EXPECT_EQ(d.lastCardId.Get(), 99999u);
    EXPECT_TRUE(d.hasFirstCardId.Get() && d.hasLastCardId.Get());
    EXPECT_EQ(d.size.Get(), 54);
    EXPECT_EQ(b.firstCardId.Get(), 12u);
    EXPECT_TRUE(b.hasFirstCardId.Get());
    EXPECT_EQ(b.size.Get(), 3);
    EXPECT_EQ(h.name.Get(), "Zoé");
    EXPECT_EQ(h.color.Get(), "Dark orange");
    EXPECT_EQ(h.firstCardId.Get(), 13u);
    EXPECT_EQ(h.size.Get(), -1);
    EXPECT_EQ(d.updateRequestCount, 2);
    EXPECT_EQ(b.updateRequestCount, 2);
    EXPECT_EQ(h.updateRequestCount, 2);

    deck.ClearDirty();
    deck.size.Set(53);
    deck.rotation.Set(Quat::Identity());
    EXPECT_EQ(deck.DirtyMask(), 0x21u);
    t.SendDelta(deck);
    EXPECT_EQ(d.size.Get(), 53);
    EXPECT_EQ(d.rotation.Get(), Quat::Identity());
}

TEST(ReplicationTest, TenReactionsMakeTwoFramesOfWork) {
    TableFixture t;
    Card& card = t.SpawnOnHost<Card>();
    for (int i = 1; i <= 10; ++i) card.prevCardId.Set(std::uint32_t(i));
    EXPECT_EQ(card.updateRequestCount, 2);
    t.StepBoth();
    EXPECT_EQ(card.updateRequestCount, 1);
    t.StepBoth();
    EXPECT_EQ(card.updateRequestCount, 0);
    t.StepBoth();
    EXPECT_EQ(card.updateRequestCount, 0);
}

TEST(ReplicationTest, HandDraggingItResolvesTheHoldingHand) {
    TableFixture t;
    Hand& first = t.SpawnOnHost<Hand>();
    Hand& second = t.SpawnOnHost<Hand>();
    Card& card = t.SpawnOnHost<Card>();
    t.MirrorOnClient(first);
    t.MirrorOnClient(second);
    Card& copy = t.MirrorOnClient(card);
    EXPECT_EQ(copy.updateRequestCount, 0);  // a full state of defaults runs no reaction
    EXPECT_FALSE(copy.draggingHand);

    card.handDraggingIt.Set(second.GetNetId());
    EXPECT_EQ(t.SendDelta(card).front(), 0xF9);  // 0x8000 takes three packed bytes
    EXPECT_EQ(copy.draggingHand.Id(), second.GetNetId());
    EXPECT_EQ(copy.updateRequestCount, 1);

    card.handDraggingIt.Set(Constants::DEFAULT_UINT);
    t.SendDelta(card);
    EXPECT_EQ(copy.draggingHand.Id(), second.GetNetId());  // no hand: the old one is kept
    EXPECT_EQ(copy.updateRequestCount, 2);
}

}  // namespace
}  // namespace felt
