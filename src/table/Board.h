// The one board of a game: the table top, holding a chain of cards, newest first and drawn on top.
#pragma once

#include <cstdint>

#include "platform/net/NetworkObject.h"
#include "platform/net/SyncVar.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace felt {

class Card;
class Scene;
class TableContext;

class Board : public NetworkObject {
public:
    static constexpr const char* kTemplateName = "Board";

    explicit Board(Scene& scene);

    SyncVar<std::uint32_t> firstCardId{*this, 0x01, [this] { OnChangedChain(); }};
    SyncVar<bool> hasFirstCardId{*this, 0x02, [this] { OnChangedChain(); }};
    SyncVar<std::int32_t> size{*this, 0x04, [this] { OnChangedChain(); }};

    Transform transform;
    SpriteRenderer picture;
    BoxCollider2D collider;
    std::int32_t updateRequestCount = 0;

    void RequestUpdate();
    void RequestCardsUpdate();
    Card* GetCard(int index) const;
    int GetIndexOf(std::uint32_t cardId) const;
    void UpdateCardsIndex();

    void OnStart() override;
    void Step(const FrameTime& frame) override;

protected:
    void Serialize(SyncSerializer& serializer, ConnectionId observer) override;

private:
    void OnChangedChain();
    TableContext* Context() const;

    Scene& scene_;
};

}  // namespace felt
