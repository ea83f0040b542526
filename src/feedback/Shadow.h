// The drag shadow: a translucent copy of the card being dragged that follows the finger over the
// board, is turned by a second finger (or the mouse wheel) and turns reddish while it overlaps the
// deck, where a drop on the board would be refused. Local to this phone, never replicated. It lies
// in the board's frame while shown; when the board goes away it hides.
#pragma once

#include <string_view>

#include "platform/math/Vec3.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/ColliderBody.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TriggerContacts.h"

namespace felt {

class Card;
class Deck;
class Scene;

class Shadow {
  public:
    static constexpr std::string_view kTag = "shadow";

    explicit Shadow(Scene& scene);

    bool collisionDetected = false;
    SpriteRenderer renderer;  // its transform is the shadow's own
    BoxCollider2D collider;   // a trigger that reports contacts with the deck

    // Takes the card's turn (mirrored for a card that shows its back).
    void Init(const Card& card);
    void Init(const Deck& deck);
    void Show(const Card& card, Vec3 position);
    void Show(const Deck& deck, Vec3 position);
    // Turns the shadow so that its up direction points from finger1 to finger2.
    void Rotate(Vec3 finger1, Vec3 finger2);
    // Turns the shadow further about the board's normal (the desktop's wheel).
    void Turn(float degrees);
    void Hide();
    // Its turn about the board's normal, in degrees from 0 up to 360.
    float Angle() const;
    bool IsShown() const { return renderer.enabled; }

    // The trigger's contacts with the deck since the last frame; hides a shadow whose board is gone.
    void Step(const FrameTime& frame);
    ColliderBody Body() const;

  private:
    const Card* TopCard(const Deck& deck) const;
    void OnContact(std::string_view tag, bool begins);

    Scene& scene_;
    TriggerContacts contacts_;
};

}  // namespace felt
