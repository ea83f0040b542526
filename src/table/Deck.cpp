#include "table/Deck.h"

#include <cmath>

#include "platform/math/Angles.h"
#include "platform/net/SyncSerializer.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/TableBlur.h"
#include "table/TableContext.h"

namespace felt {

namespace {
// Where the deck lies on the board, and its scale: its cards (scaled 0.9 in the container) are
// then as large as the cards on the board.
constexpr Vec3 kDeckPosition{-8.2f, 1.2f, 0};
constexpr float kDeckScale = 0.5f / 0.9f;
constexpr float kCardScaleInDeck = 0.9f;
}  // namespace

Deck::Deck(Scene& scene) : Pile(scene) {
    transform.localPosition = kDeckPosition;
    transform.localScale = {kDeckScale, kDeckScale, kDeckScale};
    deckContainer.SetParent(&transform, false);
    collider.size = Card::PictureSize() * kCardScaleInDeck;
}

void Deck::Serialize(SyncSerializer& s, ConnectionId) {
    s.Field(rotation);
    s.Field(firstCardId);
    s.Field(hasFirstCardId);
    s.Field(lastCardId);
    s.Field(hasLastCardId);
    s.Field(size);
}

bool Deck::IsFacingVerso() const {
    const float x = std::fmod(deckContainer.localRotation.EulerY() + 360.0f, 360.0f);
    return 90 < x && x < 270;
}

Card* Deck::GetTopCard() const {
    TableContext* context = Context();
    if (context == nullptr || !hasFirstCardId.Get()) return nullptr;
    return context->FindCard(IsFacingVerso() ? firstCardId.Get() : lastCardId.Get());
}

void Deck::UpdateCardsIndex() {
    TableContext* context = Context();
    if (context == nullptr || !hasFirstCardId.Get()) return;
    const int full = context->FullDeckSize();
    ForEachCard([full](Card& card, int k) {
        // Deck cards share one order; their stacking comes from their offsets.
        card.face.sortingOrder = card.back.sortingOrder = 2 * full + 1;
        card.shadow.sortingOrder = 2 * full;
        if (card.currentIndex != k) {
            card.currentIndex = k;
            card.RequestUpdate();
        }
    });
}

void Deck::UpdateRotation(float deltaTime) {
    const Quat target = Quat::Euler(0, rotation.Get().EulerY(), 0);
    if (Quat::Angle(deckContainer.localRotation, target) != 0) {
        deckContainer.localRotation =
            Quat::RotateTowards(deckContainer.localRotation, target, Constants::CARD_ROTATION_SPEED * deltaTime);
        const float w = deckContainer.localRotation.EulerY();
        deckContainer.localPosition = {0, 0, -Constants::ROTATING_CARD_BIG_OFFSET * std::abs(float(Angles::SinDeg(w)))};
        // Keep the turned stack on the table.
        if (IsFacingVerso()) deckContainer.localPosition.z -= Constants::CARD_THICKNESS * float(size.Get());
        if (!isMoving) {
            isMoving = true;
            RequestUpdate();
        }
    } else if (isMoving) {
        isMoving = false;
        RequestUpdate();
    }
}

void Deck::Step(const FrameTime& frame) {
    if (updateRequestCount > 0) {
        UpdateCardsIndex();
        --updateRequestCount;
    }
    UpdateRotation(frame.deltaTime);
    UpdateShufflingTimer(frame.deltaTime);
}

void Deck::UpdateShufflingTimer(float deltaTime) {
    if (shufflingTimer <= 0) return;
    // The sway moves cards that lay at rest, to its very end.
    if (TableContext* context = Context())
        for (Card* card : context->CardsOwnedBy(GetNetId())) card->Wake();
    TableBlur* blur = scene_.Get<TableBlur>();
    // The timer is set to exactly SHUFFLING_TIME when a shuffle starts.
    if (shufflingTimer == Constants::SHUFFLING_TIME && blur != nullptr) blur->SetShufflingSprites();
    shufflingTimer -= deltaTime;
    if (shufflingTimer <= 0) {
        if (blur != nullptr) blur->SetStaticSprites();
        shufflingTimer = 0;
    }
}

}  // namespace felt
