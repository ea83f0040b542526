// The "Sit down" button of a phone that watches a room: along the bottom of the screen, where a
// player's hand would be, while the room has a free seat and nothing covers the table. A tap asks
// the host for the seat; the phone's hand comes as at a join, and the button goes.
#pragma once

#include <string>

#include "panels/TableButton.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class CanvasSet;
class Scene;
class Text;

class SitDownButton {
  public:
    static constexpr const char* kName = "SitDownCanvas";
    // Over the table and its panels, under the covers, the popups and the messages.
    static constexpr int kSortOrder = 170;

    SitDownButton(Scene& scene, CanvasSet& canvases, const std::string& style);

    void AddStepTo(Scene& scene);
    void Step(const FrameTime& frame);
    bool IsShown() const;
    const Text& Label() const { return button_.Label(); }
    void OnClickSitDownButton();

  private:
    // The phone watches a game whose room seats fewer players than it may.
    bool SeatIsFree() const;

    Scene& scene_;
    TableButton button_;
};

}  // namespace felt
