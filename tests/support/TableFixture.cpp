/*
 * Carries state from the host phone to the client through byte buffers, and writes card chains by
 * hand. SendDelta finds the client's copy by net id, so the object must have been mirrored there
 * first. The pile helpers share LinkChain for the cards' side of a chain and then set the pile's
 * own ends and count, which have to agree with it.
 */
#include "support/TableFixture.h"

#include <gtest/gtest.h>

namespace felt::test {

std::vector<std::uint8_t> TableFixture::SendDelta(NetworkObject& original) {
    Writer writer;
    original.WriteDelta(writer, 1);
    // Cleared only after writing, because the dirty bits decide what the delta holds.
    original.ClearDirty();
    NetworkObject* copy = client.GetWorld().FindObject(original.GetNetId());
    Reader reader(writer.Data());
    EXPECT_TRUE(copy && copy->ReadDelta(reader));
    EXPECT_TRUE(reader.AtEnd());
    return writer.Data();
}

void TableFixture::StepBoth(float dt, int frames) {
    for (int i = 0; i < frames; ++i) {
        FrameTime frame{dt, dt, 0};
        host.Step(frame);
        client.Step(frame);
    }
}

void TableFixture::LinkChain(std::vector<Card*> cards, const std::string& ownerType, std::uint32_t ownerId) {
    for (std::size_t k = 0; k < cards.size(); ++k) {
        Card& card = *cards[k];
        card.ownerType.Set(ownerType);
        card.ownerId.Set(ownerId);
        // The flags mark the ends: of three cards, the first has only a next, the last only a
        // previous. An id whose flag is false keeps its old value.
        card.hasPrevCardId.Set(k > 0);
        if (k > 0) card.prevCardId.Set(cards[k - 1]->GetNetId());
        card.hasNextCardId.Set(k + 1 < cards.size());
        if (k + 1 < cards.size()) card.nextCardId.Set(cards[k + 1]->GetNetId());
    }
}

void TableFixture::LinkDeck(Deck& deck, std::vector<Card*> cards) {
    LinkChain(cards, "deck", deck.GetNetId());
    deck.hasFirstCardId.Set(!cards.empty());
    deck.hasLastCardId.Set(!cards.empty());
    if (!cards.empty()) {
        deck.firstCardId.Set(cards.front()->GetNetId());
        deck.lastCardId.Set(cards.back()->GetNetId());
    }
    deck.size.Set(std::int32_t(cards.size()));
}

void TableFixture::LinkBoard(Board& board, std::vector<Card*> cards) {
    LinkChain(cards, "board", board.GetNetId());
    board.hasFirstCardId.Set(!cards.empty());
    if (!cards.empty()) board.firstCardId.Set(cards.front()->GetNetId());
    board.size.Set(std::int32_t(cards.size()));
}

void TableFixture::LinkHand(Hand& hand, std::vector<Card*> cards) {
    LinkChain(cards, "hand", hand.GetNetId());
    hand.hasFirstCardId.Set(!cards.empty());
    if (!cards.empty()) hand.firstCardId.Set(cards.front()->GetNetId());
    hand.size.Set(std::int32_t(cards.size()));
}

void TableFixture::SetFullDeckSize(int cards) {
    std::vector<std::int32_t> counts(54, 0);
    // One copy of each of the first `cards` entries; a request above 54 stops at 54.
    for (int i = 0; i < cards && i < 54; ++i) counts[i] = 1;
    for (PhoneScene* phone : {&host, &client})
        phone->Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", counts);
}

}  // namespace felt::test
