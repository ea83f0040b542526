/*
 * Turns a move that is about to be applied into at most one history broadcast. ToHand, ToBoard,
 * ToDeck and Flip read the card's present owner to pick the usual command and, in some cases, an
 * alternative the player may ask for; Tell weighs both against his claim and sends the result.
 * Calling them after the move would show the new owner and pick the wrong wording. Whichever path
 * a move takes, it uses up the player's claim.
 */
#include "commands/MoveTeller.h"

#include "commands/Broadcasts.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"

namespace felt {

namespace {
using C = CommandCode;
using Owner = Constants::Owner;
}  // namespace

// Rests on the order of CommandCode: whatever lies between these two codes counts as a move, so a
// code added there is claimed too.
bool MoveTeller::TellsOfAMove(CommandCode code) {
    return code >= C::CmdBoardToDeckHistory && code <= C::CmdResetGameHistory;
}

void MoveTeller::Claim(NetId player, CommandCode code, const HistoryArguments& arguments) {
    // A second claim made before any move replaces the first.
    claims_.insert_or_assign(player, Claimed{code, arguments});
}

const Card* MoveTeller::FindCard(std::uint32_t cardId) const {
    // A scene without a registry gives the same null as an unknown card, so callers need one test
    // for both.
    SceneManager* registry = scene_.Get<SceneManager>();
    return registry ? registry->FindCard(cardId) : nullptr;
}

void MoveTeller::Tell(NetId player, std::optional<CommandCode> usual, std::optional<CommandCode> alternative,
                      std::uint32_t cardId, std::uint32_t targetId) {
    std::optional<CommandCode> told = usual;
    if (const auto claim = claims_.find(player); claim != claims_.end()) {
        const Claimed& c = claim->second;
        const int arity = HistoryArguments::ArityOf(c.code);
        // Compares only what the claimed command carries: below arity 2 neither id counts, at 2
        // the card must match, and from 3 the receiver as well.
        const bool same = (arity < 2 || c.arguments.cardId == cardId) && (arity < 3 || c.arguments.targetId == targetId);
        // Say player 3 takes card 7 from the board into hand 3. The usual command is
        // CmdBoardToOwnHandHistory, but a matching claim of CmdBoardToOtherHandHistory equals the
        // alternative and is told instead. An empty optional equals no code, so a missing
        // alternative lets nothing in.
        if (same && (c.code == usual || c.code == alternative)) told = c.code;
        // Erased even when it did not match, so that an old wording cannot attach itself to a
        // later move. The reference c is dead from here on, which is why told holds a copy.
        claims_.erase(claim);
    }
    if (!told) return;
    // Read from the command finally told, since the claim may have replaced the usual one.
    const int arity = HistoryArguments::ArityOf(*told);
    Broadcasts(scene_, player).Send(HistoryArguments::BroadcastOf(*told), HistoryArguments{player, cardId, targetId, arity});
}

void MoveTeller::ToHand(NetId player, std::uint32_t cardId, std::uint32_t handId) {
    const Card* card = FindCard(cardId);
    SceneManager* registry = scene_.Get<SceneManager>();
    if (card == nullptr || registry == nullptr || registry->FindHand(handId) == nullptr) return Forget(player);
    // A player is identified by the id of his hand, so equal ids mean he is the receiver.
    const bool own = handId == player;
    // A drop on one's own name on the player board is worded as a gift to oneself.
    if (card->IsOwnedBy(Owner::deck))
        return own ? Tell(player, C::CmdDeckToOwnHandHistory, C::CmdDeckToOtherHandHistory, cardId, handId)
                   : Tell(player, C::CmdDeckToOtherHandHistory, std::nullopt, cardId, handId);
    if (card->IsOwnedBy(Owner::board))
        return own ? Tell(player, C::CmdBoardToOwnHandHistory, C::CmdBoardToOtherHandHistory, cardId, handId)
                   : Tell(player, C::CmdBoardToOtherHandHistory, std::nullopt, cardId, handId);
    // A card moved within the hand it lies in is no news, unless dropped on its owner's name.
    if (card->ownerId.Get() == handId) return Tell(player, std::nullopt, C::CmdHandToOtherHandHistory, cardId, handId);
    // What remains is a card from a hand other than the receiving one, whether given away or taken
    // into the player's own.
    Tell(player, C::CmdHandToOtherHandHistory, std::nullopt, cardId, handId);
}

// A move within the board still goes through Tell, with no command to send, so that the claim is
// used up.
void MoveTeller::ToBoard(NetId player, std::uint32_t cardId) {
    const Card* card = FindCard(cardId);
    if (card == nullptr) return Forget(player);
    // A card moved from one place of the board to another is no news.
    if (card->IsOwnedBy(Owner::board)) return Tell(player, std::nullopt, std::nullopt, cardId);
    Tell(player, card->IsOwnedBy(Owner::deck) ? C::CmdDeckToBoardHistory : C::CmdHandToBoardHistory, std::nullopt, cardId);
}

void MoveTeller::ToDeck(NetId player, std::uint32_t cardId) {
    const Card* card = FindCard(cardId);
    // A card already in the deck is handled like an unknown one: no entry, and the claim is
    // dropped.
    if (card == nullptr || card->IsOwnedBy(Owner::deck)) return Forget(player);
    Tell(player, card->IsOwnedBy(Owner::board) ? C::CmdBoardToDeckHistory : C::CmdHandToDeckHistory, std::nullopt, cardId);
}

void MoveTeller::Flip(NetId player, std::uint32_t cardId) {
    const Card* card = FindCard(cardId);
    if (card == nullptr) return Forget(player);
    // A card turned in a hand is seen by its owner alone: no news for the table.
    const bool onBoard = card->IsOwnedBy(Owner::board);
    // The std::optional wrapper is needed because a bare CommandCode and std::nullopt have no
    // common type for the conditional.
    Tell(player, onBoard ? std::optional(C::CmdFlipCardFromBoardHistory) : std::nullopt, std::nullopt, cardId);
}

// With no alternative, a claim cannot change the wording here; it is only used up.
void MoveTeller::DeckOperation(NetId player, CommandCode history) { Tell(player, history, std::nullopt, 0); }

}  // namespace felt
