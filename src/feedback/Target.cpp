/*
 * Copies a card's pose onto an outline sprite and remembers the card by its net id instead of a
 * pointer, so Step can look the id up again and hide the outline once that fails. Showing a deck
 * comes down to showing its top card.
 */
#include "feedback/Target.h"

#include "feedback/FeedbackPictures.h"
#include "feedback/PlayerColor.h"
#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/TableContext.h"

namespace felt {

Target::Target(Scene& scene) : scene_(scene) {
    renderer.texturePath = FeedbackPictures::kTarget;
    renderer.size = Card::PictureSize();
    renderer.enabled = false;
}

void Target::InitColor() { renderer.color = PlayerColor::Of(scene_); }

void Target::Show(const Card& card) {
    Transform& own = renderer.transform;
    // Detached first, so that the local values set next are world values; the second SetParent
    // keeps that pose under the card's parent. The scale is copied last, when both share one
    // parent.
    own.SetParent(nullptr, false);
    own.localPosition = card.transform.Position();
    own.localRotation = card.transform.Rotation();
    own.SetParent(card.transform.Parent(), true);
    own.localScale = card.transform.localScale;
    renderer.sortingOrder = card.face.sortingOrder + 1;
    // The colour the table gives the player may have come after the game was loaded.
    InitColor();
    renderer.enabled = true;
    cardId_ = card.GetNetId();
}

void Target::Show(const Deck& deck) {
    TableContext* context = scene_.Get<TableContext>();
    if (context == nullptr) return;
    // The first card is on top of a deck that shows its back, the last card otherwise.
    if (const Card* card = context->FindCard(deck.IsFacingVerso() ? deck.firstCardId.Get() : deck.lastCardId.Get()))
        Show(*card);
}

void Target::Hide() {
    renderer.enabled = false;
    renderer.transform.SetParent(nullptr, true);
}

void Target::Step(const FrameTime&) {
    if (!renderer.enabled) return;
    TableContext* context = scene_.Get<TableContext>();
    if (context == nullptr || context->FindCard(cardId_) == nullptr) Hide();
}

}  // namespace felt
