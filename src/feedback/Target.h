// The drop-target outline: laid exactly over the card of the own hand (or the deck's top card)
// that a dragged card would be dropped on, drawn just above it in the player's colour. Local to
// this phone. It rides on the card's pile while shown and hides when that card goes away.
#pragma once

#include <cstdint>

#include "platform/scene/FrameTime.h"
#include "platform/scene/SpriteRenderer.h"

namespace felt {

class Card;
class Deck;
class Scene;

class Target {
  public:
    explicit Target(Scene& scene);

    SpriteRenderer renderer;

    // Tints the outline in the player's colour; run when a game is loaded.
    void InitColor();
    void Show(const Card& card);
    void Show(const Deck& deck);
    void Hide();
    bool IsShown() const { return renderer.enabled; }
    // Hides the outline once the card it lies on is gone.
    void Step(const FrameTime& frame);

  private:
    Scene& scene_;
    std::uint32_t cardId_ = 0;
};

}  // namespace felt
