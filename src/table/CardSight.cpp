#include "table/CardSight.h"

#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableContext.h"

namespace felt {

bool CardSight::ShowsFace(const Quat& rotation) {
    // The cosine of the turn about the vertical axis (the matrix entry EulerY's atan2 reads):
    // positive while the face is nearer the viewer than the back. No trigonometry, as this runs
    // for every card and phone in every frame that changes the table.
    const float x = rotation.x, y = rotation.y;
    return 1 - 2 * (x * x + y * y) > 0;
}

CardSight::Viewers CardSight::ViewersOf(const Card& card, TableContext& context) {
    if (card.IsOwnedBy(Constants::Owner::hand)) {
        const Hand* hand = context.FindHand(card.ownerId.Get());
        return {false, hand != nullptr ? hand->Identity().owner : kNoConnection};
    }
    if (card.IsOwnedBy(Constants::Owner::board)) return {ShowsFace(card.rotation.Get())};
    if (card.IsOwnedBy(Constants::Owner::deck)) {
        const Deck* deck = context.GetDeck();
        return {deck != nullptr && deck->TopCardId() == card.GetNetId() &&
                ShowsFace(card.rotation.Get()) == ShowsFace(deck->rotation.Get())};
    }
    return {};
}

}  // namespace felt
