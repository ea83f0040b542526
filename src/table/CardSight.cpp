#include "table/CardSight.h"

#include <cmath>

#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableContext.h"

namespace felt {

bool CardSight::ShowsFace(const Quat& rotation) {
    const float turn = std::fmod(rotation.EulerY() + 360.0f, 360.0f);
    return turn < 90 || turn > 270;
}

bool CardSight::MaySeeFace(const Card& card, TableContext& context, ConnectionId observer) {
    if (card.IsOwnedBy(Constants::Owner::hand)) {
        const Hand* hand = context.FindHand(card.ownerId.Get());
        return hand != nullptr && hand->Identity().owner == observer;
    }
    if (card.IsOwnedBy(Constants::Owner::board)) return ShowsFace(card.rotation.Get());
    if (card.IsOwnedBy(Constants::Owner::deck)) {
        const Deck* deck = context.GetDeck();
        return deck != nullptr && deck->TopCardId() == card.GetNetId() &&
               ShowsFace(card.rotation.Get()) == ShowsFace(deck->rotation.Get());
    }
    return false;
}

}  // namespace felt
