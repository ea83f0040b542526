// The one board of a game: the table top, holding a chain of cards, newest first and drawn on top.
// The felt is laid as a grid of tiles of one seamless picture, so that its weave is drawn at about
// one texel per pixel while the table stays wider than any view the camera allows.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vec2.h"
#include "platform/net/SyncVar.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "table/Pile.h"

namespace felt {

class Card;
class Scene;
class TableContext;

class Board final : public Pile {
public:
    static constexpr const char* kTemplateName = "Board";
    // Where cards may lie and touches land; a card is never placed outside it.
    static constexpr Vec2 kSize{64, 64};
    // The felt reaches further, beyond the view at any aspect, zoom, tilt and pan the camera
    // allows, so it never ends on screen.
    static constexpr int kTilesPerSide = 10;
    static constexpr float kTileSize = 16;
    static constexpr float kFeltSize = kTilesPerSide * kTileSize;
    static constexpr int kSortingOrder = -1;  // below every card

    explicit Board(Scene& scene);

    SyncVar<std::uint32_t> firstCardId{*this, 0x01, [this] { OnChangedChain(); }};
    SyncVar<bool> hasFirstCardId{*this, 0x02, [this] { OnChangedChain(); }};
    SyncVar<std::int32_t> size{*this, 0x04, [this] { OnChangedChain(); }};

    Transform transform;
    std::array<SpriteRenderer, kTilesPerSide * kTilesPerSide> tiles;
    BoxCollider2D collider;

    void UpdateCardsIndex();

    void OnStart() override;
    void Step(const FrameTime& frame) override;

protected:
    bool HasFirstCard() const override { return hasFirstCardId.Get(); }
    std::uint32_t FirstCardId() const override { return firstCardId.Get(); }
    void Serialize(SyncSerializer& serializer, ConnectionId observer) override;
};

}  // namespace felt
