/*
 * Decides each frame which part of the table should be in focus and, when that changes, moves
 * sprites between the sharp and the blurred layer. Step asks TryUpdateBlurState for a change,
 * which WantedState works out from the cues, the deck menu and the local hand, and UpdateBlur then
 * applies the stored state to board, deck, cards and secondary camera. FixCardBlur corrects a
 * single card between such changes.
 */
#include "feedback/BlurManager.h"

#include "feedback/DeckMenu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SecondaryCamera.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
using BlurState = Constants::BlurState;
using Owner = Constants::Owner;
constexpr int kBlurred = Constants::BACKGROUND_LAYER;
constexpr int kSharp = Constants::FOREGROUND_LAYER;

// The card object and its first three children, as one.
void SetCardLayer(Card& card, int layer) {
    for (SpriteRenderer* sprite : {&card.face, &card.back, &card.shadow, &card.marker}) sprite->layer = layer;
}
}  // namespace

void BlurManager::Step(const FrameTime&) {
    if (TryUpdateBlurState()) UpdateBlur();
}

// A finger on the table takes the focus off the hand even while it is spread out.
bool BlurManager::HandIsInFocus() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* hand = registry ? registry->LocalHand() : nullptr;
    return hand != nullptr && hand->extended && !cues_.FingerIsDown();
}

bool BlurManager::DeckMenuIsOpen() const {
    const DeckMenu* menu = scene_.Get<DeckMenu>();
    return menu != nullptr && menu->open;
}

// The order is the priority: a popup over an open deck menu blurs everything, and an open menu
// outranks a spread hand.
BlurState BlurManager::WantedState() const {
    if (cues_.TableIsCovered()) return BlurState::BlurAll;
    if (DeckMenuIsOpen()) return BlurState::BlurAllButDeck;
    if (HandIsInFocus()) return BlurState::BlurBoard;
    return BlurState::NoBlur;
}

bool BlurManager::TryUpdateBlurState() {
    const SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr || registry->LocalHand() == nullptr) {
        // Between games: the next game starts in focus, with its secondary camera off, so the
        // state the last one ended in is forgotten (else entering it again would apply nothing).
        blurState = Constants::BlurState::NoBlur;
        return false;
    }
    const BlurState wanted = WantedState();
    if (wanted == blurState) return false;
    // Stored before returning true, because UpdateBlur chooses its routine from this field.
    blurState = wanted;
    return true;
}

// Needs a SceneManager in the scene, since the routines below go through its cards without a
// check. Step gets here only after TryUpdateBlurState has found one.
void BlurManager::UpdateBlur() {
    switch (blurState) {
        case BlurState::NoBlur: UnblurAll(); break;
        case BlurState::BlurBoard: BlurBoard(); break;
        case BlurState::BlurAllButDeck: BlurAllButDeck(); break;
        case BlurState::BlurAll: BlurAll(); break;
    }
}

void BlurManager::SetSecondaryCamera(bool enabled) {
    if (SecondaryCamera* camera = scene_.Get<SecondaryCamera>()) camera->enabled = enabled;
}

void BlurManager::SetBoardLayer(int layer) {
    SceneManager* registry = scene_.Get<SceneManager>();
    // A board that is not there yet is passed over.
    if (Board* board = registry ? registry->GetBoard() : nullptr)
        for (SpriteRenderer& tile : board->tiles) tile.layer = layer;
}

// The deck's own picture is the side of its stack; its cards follow their own rules.
void BlurManager::SetDeckLayer(int layer) {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (Deck* deck = registry ? registry->GetDeck() : nullptr) deck->edge.layer = layer;
}

void BlurManager::BlurAll() {
    SetSecondaryCamera(true);
    SetBoardLayer(kBlurred);
    SetDeckLayer(kBlurred);
    for (Card* card : scene_.Get<SceneManager>()->AllCards()) BlurCard(*card);
}

void BlurManager::BlurAllButDeck() {
    SetSecondaryCamera(true);
    SetBoardLayer(kBlurred);
    for (Card* card : scene_.Get<SceneManager>()->AllCards()) {
        if (card->IsOwnedBy(Owner::deck))
            UnBlurCard(*card);
        else
            BlurCard(*card);
    }
}

void BlurManager::BlurBoard() {
    SetSecondaryCamera(true);
    SetBoardLayer(kBlurred);
    SetDeckLayer(kBlurred);
    for (Card* card : scene_.Get<SceneManager>()->AllCards()) {
        // The test takes the kind of owner and no hand id, so cards in other players' hands become
        // sharp as well.
        if (card->IsOwnedBy(Owner::hand))
            UnBlurCard(*card);
        else
            BlurCard(*card);
    }
}

void BlurManager::UnblurAll() {
    SetBoardLayer(kSharp);
    SetDeckLayer(kSharp);
    for (Card* card : scene_.Get<SceneManager>()->AllCards()) UnBlurCard(*card);
    SetSecondaryCamera(false);
}

void BlurManager::BlurCard(Card& card) { SetCardLayer(card, kBlurred); }

void BlurManager::UnBlurCard(Card& card) { SetCardLayer(card, kSharp); }

// Asks for the focus as it is now instead of reading blurState, and leaves the card alone when
// neither the hand nor the deck menu has it.
void BlurManager::FixCardBlur(Card& card) {
    const SceneManager* registry = scene_.Get<SceneManager>();
    // With the effect disabled no card changes layer here.
    if (registry == nullptr || registry->postProcessingSelection == Wordings::DISABLED) return;
    const auto focus = [&](bool sharp) {
        const int want = sharp ? kSharp : kBlurred;
        // The face stands for the whole card, as SetCardLayer gives all four sprites the same
        // layer; a card already right is not written again.
        if (card.face.layer != want) SetCardLayer(card, want);
    };
    if (HandIsInFocus()) focus(card.IsOwnedBy(Owner::hand));
    // Comes second so that the menu wins when both hold: a hand card made sharp above is blurred
    // again here, in line with WantedState.
    if (DeckMenuIsOpen()) focus(card.IsOwnedBy(Owner::deck));
}

void BlurManager::SetShufflingSprites() {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr) return;
    for (Card* card : registry->AllCards())
        if (card->IsOwnedBy(Owner::deck)) card->SetPictures("BlurCards/");
}

void BlurManager::SetStaticSprites() {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr) return;
    // Covers all cards, not just the deck's, so a card that left the deck while it had the
    // shuffling picture gets its normal one back.
    for (Card* card : registry->AllCards()) card->SetPictures("Cards/");
}

}  // namespace felt
