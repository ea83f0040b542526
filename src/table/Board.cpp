#include "table/Board.h"

#include "platform/net/SyncSerializer.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/TableContext.h"

namespace felt {

Board::Board(Scene& scene) : Pile(scene) {
    picture.transform.SetParent(&transform, false);
    picture.sortingOrder = -1;  // below every card
    picture.size = kSize;
    collider.size = kSize;
}

void Board::Serialize(SyncSerializer& s, ConnectionId) {
    s.Field(firstCardId);
    s.Field(hasFirstCardId);
    s.Field(size);
}

void Board::UpdateCardsIndex() {
    TableContext* context = Context();
    if (context == nullptr || !hasFirstCardId.Get()) return;
    const int full = context->FullDeckSize();
    ForEachCard([full](Card& card, int k) {
        // The newest card, first in the chain, is drawn above the others.
        card.face.sortingOrder = card.back.sortingOrder = 2 * (full - k) - 1;
        card.shadow.sortingOrder = 2 * (full - k) - 2;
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
