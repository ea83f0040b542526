#include "table/Deck.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Angles.h"
#include "platform/net/SyncSerializer.h"
#include "platform/resources/TablePictures.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/CardSight.h"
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
// How far the side of the stack shows below and right of the top card, per card and at most
// (deck units; a 54-card deck shows about a tenth of a card's width).
constexpr float kEdgePerCard = 0.012f;
constexpr float kEdgeMost = 1.1f;
constexpr Vec2 kEdgeSlant{0.3f, -1};
// The stack's shadow falls as a card's does (a card's offset and margin, in deck units).
constexpr Vec3 kShadowOffset{0.18f * kCardScaleInDeck, -0.26f * kCardScaleInDeck, 0.002f};
constexpr float kShadowScale = 1.15f;
// Drawn by the asset generator; without the file the deck is drawn without its side.
constexpr const char* kEdgePicture = "Table/DeckEdge";
// The golden decks' dark cards have dark sides, gilt by the picture's light lines.
constexpr Color kGoldenEdge{0.42f, 0.36f, 0.24f, 1};
bool IsGoldenBack(const std::string& path) { return path.starts_with("Golden/") || path.starts_with("Tarot_Golden/"); }
}  // namespace

Deck::Deck(Scene& scene) : Pile(scene) {
    transform.localPosition = kDeckPosition;
    transform.localScale = {kDeckScale, kDeckScale, kDeckScale};
    deckContainer.SetParent(&transform, false);
    collider.size = Card::PictureSize() * kCardScaleInDeck;
    edge.transform.SetParent(&transform, false);
    edge.size = Card::PictureSize() * kCardScaleInDeck;
    edge.texturePath = kEdgePicture;
    edge.enabled = false;
    stackShadow.transform.SetParent(&transform, false);
    stackShadow.size = Card::PictureSize() * kCardScaleInDeck * kShadowScale;
    stackShadow.texturePath = TablePictures::kCardShadow;
    stackShadow.color = Color{0, 0, 0, 0.45f};
    stackShadow.enabled = false;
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

std::uint32_t Deck::TopCardId() const {
    if (!hasFirstCardId.Get()) return kNoNetId;
    return CardSight::ShowsFace(rotation.Get()) ? lastCardId.Get() : firstCardId.Get();
}

void Deck::UpdateCardsIndex() {
    TableContext* context = Context();
    if (context == nullptr || !hasFirstCardId.Get()) return;
    const int full = context->FullDeckSize();
    // Above the cards' shadows, below the cards.
    edge.sortingOrder = stackShadow.sortingOrder = 2 * full;
    if (const Card* first = context->FindCard(firstCardId.Get()))
        edge.color = IsGoldenBack(first->back_image_path.Get()) ? kGoldenEdge : Color::White();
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
    UpdateEdge();
}

void Deck::UpdateEdge() {
    const int cards = hasFirstCardId.Get() ? size.Get() : 0;
    edge.enabled = stackShadow.enabled = cards > 1 && !isMoving && shufflingTimer <= 0;
    if (!edge.enabled) return;
    const float depth = std::min(kEdgeMost, kEdgePerCard * float(cards));
    edge.transform.localPosition = {kEdgeSlant.x * depth, kEdgeSlant.y * depth, 0};
    // Under the foot of the stack, a little further from the camera than the edge so it is drawn first.
    stackShadow.transform.localPosition = edge.transform.localPosition + kShadowOffset;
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
