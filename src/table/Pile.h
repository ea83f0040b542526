// What the deck, the board and the hands have in common: a chain of cards starting at their
// first card, the walks along it, and the refresh requests of the pile and of its cards.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/net/NetworkObject.h"

namespace felt {

class Card;
class Scene;
class TableContext;

class Pile : public NetworkObject {
public:
    std::int32_t updateRequestCount = 0;

    // One more pending refresh, never more than two.
    void RequestUpdate();
    // Refresh requests for every card whose owner id is this pile.
    void RequestCardsUpdate();
    Card* GetCard(int index) const;
    int GetIndexOf(std::uint32_t cardId) const;

protected:
    explicit Pile(Scene& scene) : scene_(scene) {}

    // The reaction of the chain fields: refresh the pile, then its cards.
    void OnChangedChain() {
        RequestUpdate();
        RequestCardsUpdate();
    }
    virtual bool HasFirstCard() const = 0;
    virtual std::uint32_t FirstCardId() const = 0;
    // Visits the chain in order, at most as many cards as the game has.
    void ForEachCard(const std::function<void(Card&, int)>& visit) const;
    TableContext* Context() const;

    Scene& scene_;

private:
    mutable TableContext* context_ = nullptr;  // the scene's registry, looked up once found
};

}  // namespace felt
