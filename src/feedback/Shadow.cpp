/*
 * Keeps one sprite and one trigger collider that stand in for the dragged card. Init takes over
 * the card's turn, Show places the sprite on the board with the card's visible picture, and Rotate
 * or Turn change the angle that later Show calls preserve. Step refreshes the deck contact, which
 * Show turns into a tint.
 */
#include "feedback/Shadow.h"

#include <cmath>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Scene.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/TableContext.h"
#include "table/TableView.h"

namespace felt {

Shadow::Shadow(Scene& scene) : scene_(scene) {
    renderer.sortingOrder = 2 * Constants::MAX_DECK_SIZE + 2;
    renderer.enabled = false;
    renderer.size = Card::SizeOnBoard();
    collider.size = Card::SizeOnBoard();
    collider.isTrigger = true;
}

// The top is the first card of a deck facing verso and the last card otherwise. A null result
// makes the deck overloads of Init and Show do nothing.
const Card* Shadow::TopCard(const Deck& deck) const {
    TableContext* context = scene_.Get<TableContext>();
    if (context == nullptr) return nullptr;
    return context->FindCard(deck.IsFacingVerso() ? deck.firstCardId.Get() : deck.lastCardId.Get());
}

void Shadow::Init(const Card& card) {
    const Quat world = card.transform.Rotation();
    if (!card.IsFacingVerso()) {
        renderer.transform.SetRotation(world);
        return;
    }
    const Vec3 e = world.EulerAngles();
    // A card showing its back with a z angle of 30 gives the shadow -30.
    renderer.transform.SetRotation(Quat::Euler(e.x, e.y, -e.z));
}

void Shadow::Init(const Deck& deck) {
    if (const Card* card = TopCard(deck)) Init(*card);
}

void Shadow::Show(const Card& card, Vec3 position) {
    renderer.texturePath = card.IsFacingVerso() ? card.back.texturePath : card.face.texturePath;
    TableContext* context = scene_.Get<TableContext>();
    Board* board = context ? context->GetBoard() : nullptr;
    renderer.transform.SetParent(board ? &board->transform : nullptr, true);
    renderer.transform.SetPosition(position);
    // Drops any tilt against the board and keeps only the turn about its normal.
    renderer.transform.localRotation = Quat::Euler(0, 0, renderer.transform.localRotation.EulerAngles().z);
    // The tint is chosen only here, so a contact change found by Step becomes visible at the next
    // Show.
    renderer.color = collisionDetected ? Constants::COLISION_COLOR : Constants::NO_COLISION_COLOR;
    renderer.enabled = true;
}

void Shadow::Show(const Deck& deck, Vec3 position) {
    if (const Card* card = TopCard(deck)) Show(*card, position);
}

void Shadow::Rotate(Vec3 finger1, Vec3 finger2) {
    const Vec2 direction{finger2.x - finger1.x, finger2.y - finger1.y};
    // Two fingers at one point give no direction: the shadow keeps its turn.
    if (direction.SqrMagnitude() == 0) return;
    // The absolute angle runs from 0 to 180 and the side comes from the x order. With finger2
    // directly to the right of finger1 it is 90, applied as -90, which points the shadow's up
    // direction right.
    const float a = std::abs(Vec2::SignedAngle({0, 1}, direction));
    renderer.transform.SetRotation(Quat::Euler(0, 0, finger1.x < finger2.x ? -a : a));
}

void Shadow::Turn(float degrees) {
    const float z = renderer.transform.localRotation.EulerAngles().z;
    renderer.transform.localRotation = Quat::Euler(0, 0, z + degrees);
}

void Shadow::Hide() {
    renderer.enabled = false;
    renderer.transform.SetParent(nullptr, true);
}

float Shadow::Angle() const { return renderer.transform.localRotation.EulerAngles().z; }

ColliderBody Shadow::Body() const { return {&renderer.transform, &collider, renderer.sortingOrder, kTag, 0}; }

void Shadow::OnContact(std::string_view tag, bool begins) {
    if (tag == TableView::kDeckTag) collisionDetected = begins;
}

void Shadow::Step(const FrameTime&) {
    // A shown shadow without a parent has no board to lie on.
    if (renderer.enabled && renderer.transform.Parent() == nullptr) Hide();
    // Only a contact with the deck means anything to the shadow: testing the cards too would cost
    // two hundred overlap tests a frame for nothing.
    std::vector<ColliderBody> bodies;
    TableView::CollectDeckColliders(scene_.GetWorld(), bodies);
    // Runs for a hidden shadow as well, after the check above.
    contacts_.Update(
        Body(), bodies, [this](std::uint32_t, std::string_view tag) { OnContact(tag, true); },
        [this](std::uint32_t, std::string_view tag) { OnContact(tag, false); });
}

}  // namespace felt
