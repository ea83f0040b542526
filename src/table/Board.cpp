#include "table/Board.h"

#include "platform/net/SyncSerializer.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/CardChain.h"
#include "table/TableContext.h"

namespace felt {

Board::Board(Scene& scene) : scene_(scene) {
    picture.transform.SetParent(&transform, false);
    picture.sortingOrder = -1;  // below every card
}

TableContext* Board::Context() const { return scene_.Get<TableContext>(); }

void Board::Serialize(SyncSerializer& s, ConnectionId) {
    s.Field(firstCardId);
    s.Field(hasFirstCardId);
    s.Field(size);
}

void Board::OnChangedChain() {
    RequestUpdate();
    RequestCardsUpdate();
}

void Board::RequestUpdate() {
    if (updateRequestCount <= 1) ++updateRequestCount;
}

void Board::RequestCardsUpdate() {
    TableContext* context = Context();
    if (context == nullptr) return;
    for (Card* card : context->AllCards())
        if (card->ownerId.Get() == GetNetId()) card->RequestUpdate();
}

Card* Board::GetCard(int index) const {
    TableContext* context = Context();
    return context ? CardChain(*context, hasFirstCardId.Get(), firstCardId.Get()).GetCard(index) : nullptr;
}

int Board::GetIndexOf(std::uint32_t cardId) const {
    TableContext* context = Context();
    return context ? CardChain(*context, hasFirstCardId.Get(), firstCardId.Get()).GetIndexOf(cardId) : 0;
}

void Board::UpdateCardsIndex() {
    TableContext* context = Context();
    if (context == nullptr || !hasFirstCardId.Get()) return;
    const int full = context->FullDeckSize();
    CardChain(*context, true, firstCardId.Get()).ForEach(full, [full](Card& card, int k) {
        // The newest card, first in the chain, is drawn above the others.
        card.face.sortingOrder = card.back.sortingOrder = 2 * (full - k) - 1;
        card.shadow.sortingOrder = 2 * (full - k) - 2;
        return true;
    });
}

void Board::OnStart() {
    if (TableContext* context = Context()) picture.texturePath = "Boards/" + context->BoardSelection();
}

void Board::Step(const FrameTime&) {
    if (updateRequestCount > 0) {
        UpdateCardsIndex();
        --updateRequestCount;
    }
}

}  // namespace felt
