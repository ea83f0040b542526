// Puts the part of the table that is out of focus into the blurred layer: the board and the deck
// while the own hand is spread out, everything but the deck's cards while the deck menu is open,
// everything while the history panel or a popup shows. A state is applied once, on the frame it
// is entered; cards that change piles meanwhile are put right by FixCardBlur. Also swaps the deck
// cards' pictures for their motion-blurred copies while the deck shuffles. Changes nothing
// replicated.
#pragma once

#include <utility>

#include "feedback/BlurCues.h"
#include "platform/scene/FrameTime.h"
#include "table/Constants.h"
#include "table/TableBlur.h"

namespace felt {

class Scene;

class BlurManager : public TableBlur {
  public:
    BlurManager(Scene& scene, BlurCues cues) : scene_(scene), cues_(std::move(cues)) {}

    Constants::BlurState blurState = Constants::BlurState::NoBlur;

    // Once per frame during a game.
    void Step(const FrameTime& frame);
    void UpdateBlur();

    void FixCardBlur(Card& card) override;
    void SetShufflingSprites() override;
    void SetStaticSprites() override;

  private:
    bool TryUpdateBlurState();
    Constants::BlurState WantedState() const;
    void BlurAll();
    void BlurAllButDeck();
    void BlurBoard();
    void UnblurAll();
    void BlurCard(Card& card);
    void UnBlurCard(Card& card);
    void SetBoardLayer(int layer);
    void SetDeckLayer(int layer);
    void SetSecondaryCamera(bool enabled);
    bool HandIsInFocus() const;
    bool DeckMenuIsOpen() const;

    Scene& scene_;
    BlurCues cues_;
};

}  // namespace felt
