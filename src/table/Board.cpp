/*
 * Lays the felt as a square grid of tiles around the board's origin and keeps the drawing order of
 * the cards on it. Step works off one pending refresh a frame, walking the chain to number the
 * cards.
 */
#include "table/Board.h"

#include "platform/net/SyncSerializer.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/TableContext.h"

namespace felt {

Board::Board(Scene& scene) : Pile(scene) {
    for (int j = 0; j < kTilesPerSide; ++j) {
        for (int i = 0; i < kTilesPerSide; ++i) {
            SpriteRenderer& tile = tiles[std::size_t(j * kTilesPerSide + i)];
            tile.transform.SetParent(&transform, false);
            // Tile centres run from 0.5 * 16 - 80 = -72 to 9.5 * 16 - 80 = 72, so the felt covers
            // -80 to 80.
            tile.transform.localPosition = {(float(i) + 0.5f) * kTileSize - kFeltSize / 2,
                                            (float(j) + 0.5f) * kTileSize - kFeltSize / 2, 0};
            tile.sortingOrder = kSortingOrder;
            tile.size = {kTileSize, kTileSize};
        }
    }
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
    // With a full deck of 52, k = 0 gives pictures 103 and shadow 102, k = 1 gives 101 and 100: a
    // shadow falls on the older cards, and k = 51 still ends at 1 and 0, above the felt.
    ForEachCard([full](Card& card, int k) {
        // The newest card, first in the chain, is drawn above the others.
        card.face.sortingOrder = card.back.sortingOrder = 2 * (full - k) - 1;
        card.shadow.sortingOrder = 2 * (full - k) - 2;
    });
}

void Board::OnStart() {
    TableContext* context = Context();
    if (context == nullptr) return;
    for (SpriteRenderer& tile : tiles) tile.texturePath = "Boards/" + context->BoardSelection();
}

void Board::Step(const FrameTime&) {
    if (updateRequestCount > 0) {
        UpdateCardsIndex();
        --updateRequestCount;
    }
}

}  // namespace felt
