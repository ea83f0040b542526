/*
 * Holds one offer as a card id, a time and a flag, and turns it into an undo command at most once.
 * Refusals are kept in a separate flag until they are read.
 */
#include "commands/UndoOffer.h"

#include "commands/Commands.h"
#include "platform/scene/Scene.h"

namespace felt {

UndoOffer& UndoOffer::Of(Scene& scene) {
    if (UndoOffer* offer = scene.Get<UndoOffer>()) return *offer;
    return scene.Emplace<UndoOffer>(scene);
}

void UndoOffer::Offer(std::uint32_t cardId) {
    cardId_ = cardId;
    offeredAt_ = scene_.Time().time;
    offered_ = true;
}

std::optional<std::uint32_t> UndoOffer::Offered() const {
    // Expiry is worked out on reading: an offer made at 10.0 stands at 17.9 and is gone at 18.0.
    if (!offered_ || scene_.Time().time - offeredAt_ >= kOfferSeconds) return std::nullopt;
    return cardId_;
}

bool UndoOffer::TakeBack() {
    const std::optional<std::uint32_t> card = Offered();
    std::optional<Commands> commands = Commands::GetCommands(scene_);
    // Without commands the offer is left standing for another try.
    if (!card || !commands) return false;
    // An undo is not a move: it cannot be taken back, and the move it took back is spent.
    Withdraw();
    commands->CmdUndoMove(commands->HandId(), *card);
    return true;
}

void UndoOffer::Refused(NetId playerId) {
    const std::optional<Commands> commands = Commands::GetCommands(scene_);
    if (commands && commands->HandId() == playerId) refused_ = true;
}

bool UndoOffer::TakeRefusal() {
    const bool refused = refused_;
    refused_ = false;
    return refused;
}

}  // namespace felt
