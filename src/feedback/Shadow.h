// The carried card: an opaque copy of the card being dragged that goes wherever the finger goes,
// lifted off the table by the soft shadow it casts, and drawn above the table and its panels. It
// is turned by a second finger (or the mouse wheel) and tinted red while a drop on the board
// would be refused because it overlaps the deck. Over the board it lies centred on the finger at
// the size it will have there; over a place that shows a mark of its own (the deck's or a hand
// card's outline, the hand indicator, a lit name) it shrinks and rides just above the finger, so
// that the mark under the finger stays in sight. `renderer` is the card as it would lie on the
// board: the trigger's frame, its picture, tint and turn; `carried` is that card as drawn. Local
// to this phone, never replicated. It lies in the board's frame while shown; when the board goes
// away it hides.
#pragma once

#include <string_view>
#include <vector>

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

    // How much smaller the card is carried over a place with its own mark than over the board.
    static constexpr float kOverMarkScale = 0.6f;
    // Seconds it takes to glide between the two ways of carrying.
    static constexpr float kGlideTime = 0.08f;
    // Board units between the finger and the lower edge of a card riding above it.
    static constexpr float kRideGap = 0.25f;

    // Where a drop would put the card: on the board, or into a place that shows its own mark.
    enum class Over { Board, Mark };

    bool collisionDetected = false;
    SpriteRenderer renderer;  // the card as it would lie; its transform is the shadow's own
    SpriteRenderer carried;   // the card as drawn: lifted, and above the finger over a mark
    SpriteRenderer drop;      // the soft shadow the carried card casts beneath it
    BoxCollider2D collider;   // a trigger that reports contacts with the deck

    // Takes the card's turn (mirrored for a card that shows its back).
    void Init(const Card& card);
    void Init(const Deck& deck);
    void Show(const Card& card, Vec3 position, Over over = Over::Board);
    void Show(const Deck& deck, Vec3 position, Over over = Over::Board);
    // Turns the shadow so that its up direction points from finger1 to finger2.
    void Rotate(Vec3 finger1, Vec3 finger2);
    // Turns the shadow further about the board's normal (the desktop's wheel).
    void Turn(float degrees);
    void Hide();
    // Its turn about the board's normal, in degrees from 0 up to 360.
    float Angle() const;
    bool IsShown() const { return renderer.enabled; }
    // How far the carried card has gone from the board's way (0: centred, full size) to the mark's
    // (1: above the finger, kOverMarkScale).
    float OverMark() const { return overMark_; }
    // What is drawn of it, the cast shadow first: above everything else of the frame.
    std::vector<const SpriteRenderer*> Sprites() const;

    // The trigger's contacts with the deck since the last frame; hides a shadow whose board is gone;
    // glides the carried card towards the way its place asks for.
    void Step(const FrameTime& frame);
    ColliderBody Body() const;

  private:
    const Card* TopCard(const Deck& deck) const;
    void OnContact(std::string_view tag, bool begins);
    void Glide(float deltaTime);
    // Lays the carried card by the card as it would lie, and its cast shadow beneath it, a little
    // down and right in the board's frame whatever the card's turn, as the light falls.
    void PlaceCarried();

    Scene& scene_;
    TriggerContacts contacts_;
    float overMark_ = 0;
    float wantedOverMark_ = 0;
};

}  // namespace felt
