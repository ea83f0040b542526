// The one board of a game: the table top, holding a chain of cards, newest first and drawn on top.
#pragma once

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
    // Wider than the view at any zoom and pan the camera allows, so the felt never ends on screen;
    // a card is never placed outside it.
    static constexpr Vec2 kSize{64, 64};

    explicit Board(Scene& scene);

    SyncVar<std::uint32_t> firstCardId{*this, 0x01, [this] { OnChangedChain(); }};
    SyncVar<bool> hasFirstCardId{*this, 0x02, [this] { OnChangedChain(); }};
    SyncVar<std::int32_t> size{*this, 0x04, [this] { OnChangedChain(); }};

    Transform transform;
    SpriteRenderer picture;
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
