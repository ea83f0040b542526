/*
 * Finds the table's registry through the scene and answers questions about the pile by building a
 * short-lived CardChain from the first card the derived class reports, so no card list is kept
 * here that could go stale.
 */
#include "table/Pile.h"

#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/CardChain.h"
#include "table/TableContext.h"

namespace felt {

// A miss is not remembered: while the scene has no registry, each call asks for it again.
TableContext* Pile::Context() const {
    if (context_ == nullptr) context_ = scene_.Get<TableContext>();
    return context_;
}

void Pile::RequestUpdate() {
    if (updateRequestCount <= 1) ++updateRequestCount;
}

void Pile::RequestCardsUpdate() {
    TableContext* context = Context();
    if (context == nullptr) return;
    for (Card* card : context->CardsOwnedBy(GetNetId())) card->RequestUpdate();
}

Card* Pile::GetCard(int index) const {
    TableContext* context = Context();
    return context ? CardChain(*context, HasFirstCard(), FirstCardId()).GetCard(index) : nullptr;
}

int Pile::GetIndexOf(std::uint32_t cardId) const {
    TableContext* context = Context();
    return context ? CardChain(*context, HasFirstCard(), FirstCardId()).GetIndexOf(cardId) : 0;
}

void Pile::ForEachCard(const std::function<void(Card&, int)>& visit) const {
    TableContext* context = Context();
    if (context == nullptr) return;
    // The bound ends the walk even if the cards' links form a loop.
    CardChain(*context, HasFirstCard(), FirstCardId()).ForEach(context->FullDeckSize(), [&](Card& card, int k) {
        visit(card, k);
        return true;
    });
}

}  // namespace felt
