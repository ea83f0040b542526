// The "Undo" chip: a small button above the hand for a few seconds after the player's own move of
// a card, in the phone's language; tapping it, or Ctrl+Z on a keyboard, asks the host to take the
// move back (UndoOffer). When the host will not, the message strip says that the card has moved
// since. Deck operations withdraw the offer, so the chip does not show after one.
#pragma once

#include <string>

#include "panels/TableButton.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class Canvas;
class CanvasSet;
class Scene;
class Text;

class UndoChip {
  public:
    static constexpr const char* kName = "UndoCanvas";
    // Over the table and its panels, under the covers, the popups and the messages.
    static constexpr int kSortOrder = 170;

    UndoChip(Scene& scene, CanvasSet& canvases, const std::string& style);

    void AddStepTo(Scene& scene);
    void Step(const FrameTime& frame);
    bool IsShown() const;
    const Text& Label() const { return chip_.Label(); }
    // What a tap on the chip does.
    void OnClick();

  private:
    std::string Language() const;

    Scene& scene_;
    Canvas& canvas_;
    TableButton chip_;
};

}  // namespace felt
