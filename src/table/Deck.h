// The one deck of a game: a chain of cards stacked in a turning container. Its rotation says
// which side it shows (0 faces, 180 backs); the container turns towards it on every phone and
// carries the cards with it. Also holds the timer of the shuffle animation.
#pragma once

#include <cstdint>

#include "platform/math/Quat.h"
#include "platform/net/SyncVar.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "table/Pile.h"

namespace felt {

class Card;
class Scene;
class TableContext;

class Deck final : public Pile {
public:
    static constexpr const char* kTemplateName = "Deck";

    explicit Deck(Scene& scene);

    SyncVar<Quat> rotation{*this, 0x01, [this] { OnChangedChain(); }};
    SyncVar<std::uint32_t> firstCardId{*this, 0x02, [this] { OnChangedChain(); }};
    SyncVar<bool> hasFirstCardId{*this, 0x04, [this] { OnChangedChain(); }};
    SyncVar<std::uint32_t> lastCardId{*this, 0x08, [this] { OnChangedChain(); }};
    SyncVar<bool> hasLastCardId{*this, 0x10, [this] { OnChangedChain(); }};
    SyncVar<std::int32_t> size{*this, 0x20, [this] { OnChangedChain(); }};

    Transform transform;
    Transform deckContainer;  // turns with the deck and holds its cards
    // The side of the stack, peeking out below the top card as far as the deck is thick: seen
    // from above, the cards' own offsets hardly show.
    SpriteRenderer edge;
    // The soft shadow the whole stack casts on the felt (its cards cast none of their own).
    SpriteRenderer stackShadow;
    BoxCollider2D collider;
    bool isMoving = false;
    float shufflingTimer = 0;

    bool IsFacingVerso() const;
    // The card a player takes: the first when the deck shows backs, else the last.
    Card* GetTopCard() const;
    // The same card by the replicated turn rather than the displayed one (which lags while the
    // deck turns over); none for an empty deck.
    std::uint32_t TopCardId() const;
    void UpdateCardsIndex();
    void UpdateRotation(float deltaTime);
    // The shuffle animation's clock, with the blurred pictures for its duration.
    void UpdateShufflingTimer(float deltaTime);
    // Sizes the stack's side to the number of cards; hidden while the deck turns or shuffles.
    void UpdateEdge();

    void Step(const FrameTime& frame) override;

protected:
    bool HasFirstCard() const override { return hasFirstCardId.Get(); }
    std::uint32_t FirstCardId() const override { return firstCardId.Get(); }
    void Serialize(SyncSerializer& serializer, ConnectionId observer) override;
};

}  // namespace felt
