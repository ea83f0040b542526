/*
 * Decides where a released card goes and sends the commands for it. Each public rule first
 * abandons a gesture that may not drag, then rejects other fingers and still pointers, and then
 * matches where the finger started and ended. It sends the sound and any history entry ahead of
 * the move itself, and returns true once the move is sent. The rules keep no state between calls;
 * they share the finger record, whose active flag they clear on abandoning, and look cards and
 * hands up afresh by id.
 */
#include "input/DropRules.h"

#include "audio/AudioManager.h"
#include "feedback/Shadow.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableContext.h"

namespace felt {

namespace {
using F = FingerChecker;
using Owner = Constants::Owner;

// Drops on the board or deck are heard by every client through a command, while drops into a hand
// use PlayMoveSoundHere, which plays on this device alone.
void PlayMoveSoundEverywhere(Commands& commands) {
    commands.CmdPlaySoundOnAllClient(std::int32_t(Constants::SoundType::MoveCard));
}
}  // namespace

Card* DropRules::FindCard(std::uint32_t id) const {
    TableContext* context = scene_.Get<TableContext>();
    return context ? context->FindCard(id) : nullptr;
}

// A tap on the empty deck's place is not dragged but must live to its release, which opens the
// deck menu (the only way to Reset an emptied deck); nothing else acts on such a gesture.
bool DropRules::AbandonTest(const FingerTracker& finger) const {
    return F::IsFirstFinger(finger) && !checker_.IsDraggable(finger) && !checker_.StartFromDeckEmpty(finger);
}

std::uint32_t DropRules::TopCardByRotation() const {
    TableContext* context = scene_.Get<TableContext>();
    const Deck* deck = context ? context->GetDeck() : nullptr;
    if (deck == nullptr) return 0;
    // A turned deck has its first card on top, an unturned one its last. Any y angle other than
    // exactly 0 counts as turned.
    return deck->rotation.Get().EulerAngles().y != 0 ? deck->firstCardId.Get() : deck->lastCardId.Get();
}

void DropRules::PlayMoveSoundHere() const {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayMoveCard();
}

// The card was moved about and let go over itself while in a hand: start and end ids match, yet
// the pointer was not still. Such a drop changes nothing, so the caller ends the gesture.
bool DropRules::IsCancelledInHand(const FingerTracker& finger) const {
    return F::IsFirstFinger(finger) && F::StartFromCard(finger) && checker_.EndOnCardFromHand(finger) &&
           !F::StartIsNotEnd(finger) && !F::IsStatic(finger);
}

// A player whose name was under the finger may have left since.
bool DropRules::ReceiverIsThere(const FingerTracker& finger) const {
    TableContext* context = scene_.Get<TableContext>();
    return context != nullptr && context->FindHand(finger.endTargetId) != nullptr;
}

// Finds the insertion place just behind the card under the finger: over a card at index 2, the
// dragged card goes to index 3. The outputs are written only on success, so callers must check the
// result first.
bool DropRules::HandBehindEndCard(const FingerTracker& finger, std::uint32_t& handId, std::int32_t& index) const {
    TableContext* context = scene_.Get<TableContext>();
    const Card* under = FindCard(finger.endTargetId);
    const Hand* hand = under && context ? context->FindHand(under->ownerId.Get()) : nullptr;
    if (hand == nullptr) return false;
    handId = hand->GetNetId();
    index = hand->GetIndexOf(finger.endTargetId) + 1;
    return true;
}

bool DropRules::TryAddingCardToHand(FingerTracker& finger) {
    if (AbandonTest(finger) || IsCancelledInHand(finger)) {
        finger.active = false;
        return false;
    }
    // A still pointer is a tap, not a drop, so it must not move the card it rests on.
    if (!F::IsFirstFinger(finger) || F::IsStatic(finger)) return false;
    auto commands = Commands::GetCommands(scene_);
    if (!commands) return false;
    if (F::StartFromCard(finger)) {
        const Card* card = FindCard(finger.startTargetId);
        return card != nullptr && TryGivingCard(finger, *commands, *card);
    }
    if (checker_.StartFromDeckNotEmpty(finger)) return TryGivingDeckCard(finger, *commands);
    return false;
}

// The places are tried in order: a player's name, another card in a hand, then the bottom band. A
// name or hand card that lies inside the band therefore wins over it.
bool DropRules::TryGivingCard(const FingerTracker& finger, Commands& commands, const Card& card) {
    const std::uint32_t cardId = card.GetNetId();
    const std::uint32_t player = commands.HandId();
    const bool fromBoard = card.IsOwnedBy(Owner::board);
    if (F::EndOnHand(finger)) {
        if (!ReceiverIsThere(finger)) return false;
        PlayMoveSoundHere();
        // The history entry depends on the owner the card has before the move, and only cards from
        // the board or a hand get one.
        if (fromBoard) commands.CmdBoardToOtherHandHistory(player, cardId, finger.endTargetId);
        if (card.IsOwnedBy(Owner::hand)) commands.CmdHandToOtherHandHistory(player, cardId, finger.endTargetId);
        commands.CmdAddCardToHand(cardId, finger.endTargetId, 0);
        return true;
    }
    // The ids must differ, or a card could be placed behind itself.
    if (checker_.EndOnCardFromHand(finger) && F::StartIsNotEnd(finger)) {
        std::uint32_t handId = 0;
        std::int32_t index = 0;
        // A hand that cannot be found ends the drop here; the bottom band is not tried instead.
        if (!HandBehindEndCard(finger, handId, index)) return false;
        PlayMoveSoundHere();
        // A card that was already in a hand is only being reordered, so no history entry is sent.
        if (fromBoard) commands.CmdBoardToOwnHandHistory(player, cardId);
        commands.CmdAddCardToHand(cardId, handId, index);
        return true;
    }
    if (checker_.EndAtBottomScreen(finger)) {
        PlayMoveSoundHere();
        if (fromBoard) commands.CmdBoardToOwnHandHistory(player, cardId);
        // Over the band there is no card to go behind, so the card enters this player's own hand
        // at index 0.
        commands.CmdAddCardToHand(cardId, player, 0);
        return true;
    }
    return false;
}

// Called only for a deck that holds cards. The top id is read once, so the history entry and the
// move name the same card even though the branches differ. Unlike TryGivingCard, no check for a
// card dropped on itself is needed, as the gesture started on the deck.
bool DropRules::TryGivingDeckCard(const FingerTracker& finger, Commands& commands) {
    const std::uint32_t top = TopCardByRotation();
    const std::uint32_t player = commands.HandId();
    if (F::EndOnHand(finger)) {
        if (!ReceiverIsThere(finger)) return false;
        PlayMoveSoundHere();
        commands.CmdDeckToOtherHandHistory(player, top, finger.endTargetId);
        commands.CmdAddCardToHand(top, finger.endTargetId, 0);
        return true;
    }
    if (checker_.EndOnCardFromHand(finger)) {
        std::uint32_t handId = 0;
        std::int32_t index = 0;
        if (!HandBehindEndCard(finger, handId, index)) return false;
        PlayMoveSoundHere();
        commands.CmdDeckToOwnHandHistory(player, top);
        commands.CmdAddCardToHand(top, handId, index);
        return true;
    }
    if (checker_.EndAtBottomScreen(finger)) {
        PlayMoveSoundHere();
        commands.CmdDeckToOwnHandHistory(player, top);
        commands.CmdAddCardToHand(top, player, 0);
        return true;
    }
    return false;
}

bool DropRules::TryAddingCardToBoard(FingerTracker& finger) {
    if (AbandonTest(finger)) {
        finger.active = false;
        return false;
    }
    const Shadow* shadow = scene_.Get<Shadow>();
    // The bottom band belongs to the hand rule, so a drop there must not also reach the board,
    // even when the board is what lies under the finger.
    if (!F::IsFirstFinger(finger) || checker_.EndAtBottomScreen(finger) || F::IsStatic(finger) ||
        (shadow != nullptr && shadow->collisionDetected))
        return false;
    auto commands = Commands::GetCommands(scene_);
    if (!commands) return false;
    // The third component carries the shadow's angle, not a height; without a shadow the card is
    // laid at angle 0.
    const Vec3 xyr{finger.endPosition.x, finger.endPosition.y, shadow ? shadow->Angle() : 0.0f};
    std::uint32_t boardId = 0;
    if (F::EndOnBoard(finger)) {
        boardId = finger.endTargetId;
    } else if (checker_.EndOnCardFromBoard(finger)) {
        // A card lying on the board stands in for it: its owner id is the board's id.
        // EndOnCardFromBoard has just found this card, so the lookup is not checked again.
        boardId = FindCard(finger.endTargetId)->ownerId.Get();
    } else {
        return false;
    }
    const std::uint32_t player = commands->HandId();
    if (F::StartFromCard(finger)) {
        const Card* card = FindCard(finger.startTargetId);
        if (card == nullptr) return false;
        PlayMoveSoundEverywhere(*commands);
        // A card merely shifted on the board gets no history entry.
        if (card->IsOwnedBy(Owner::hand)) commands->CmdHandToBoardHistory(player, card->GetNetId());
        commands->CmdAddCardToBoard(card->GetNetId(), boardId, xyr);
        return true;
    }
    if (checker_.StartFromDeckNotEmpty(finger)) {
        const std::uint32_t top = TopCardByRotation();
        PlayMoveSoundEverywhere(*commands);
        commands->CmdDeckToBoardHistory(player, top);
        commands->CmdAddCardToBoard(top, boardId, xyr);
        return true;
    }
    return false;
}

bool DropRules::TryAddingCardToDeck(FingerTracker& finger) {
    if (AbandonTest(finger)) {
        finger.active = false;
        return false;
    }
    // Only a gesture that began on a card counts, so the deck's top card dragged and dropped back
    // on the deck sends nothing.
    if (!F::IsFirstFinger(finger) || checker_.EndAtBottomScreen(finger) || !F::StartFromCard(finger) ||
        !F::EndOnDeck(finger) || F::IsStatic(finger))
        return false;
    auto commands = Commands::GetCommands(scene_);
    const Card* card = FindCard(finger.startTargetId);
    if (!commands || card == nullptr) return false;
    const std::uint32_t player = commands->HandId();
    PlayMoveSoundEverywhere(*commands);
    if (card->IsOwnedBy(Owner::board)) commands->CmdBoardToDeckHistory(player, card->GetNetId());
    if (card->IsOwnedBy(Owner::hand)) commands->CmdHandToDeckHistory(player, card->GetNetId());
    commands->CmdAddCardToDeck(card->GetNetId(), finger.endTargetId);
    return true;
}

}  // namespace felt
