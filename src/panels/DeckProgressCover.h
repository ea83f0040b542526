// "Receiving the deck… 42 %" on a strip across the top of the table while a joining phone
// receives the room's own deck (DeckTransfer), and the reason once it refused one, in the
// phone's language. The table goes on under it: the cards show their pictures once they are here.
#pragma once

#include <string>

#include "platform/scene/FrameTime.h"

namespace felt {

class Canvas;
class CanvasSet;
class Scene;
class Text;

class DeckProgressCover {
  public:
    static constexpr const char* kName = "DeckProgressCanvas";
    // With the reconnecting strip: over the table and its panels, under the popups.
    static constexpr int kSortOrder = 181;

    DeckProgressCover(Scene& scene, CanvasSet& canvases, const std::string& style);

    void AddStepTo(Scene& scene);
    void Step(const FrameTime& frame);
    bool IsShown() const;
    const std::string& Line() const;

  private:
    Scene& scene_;
    Canvas* canvas_ = nullptr;
    Text* text_ = nullptr;
};

}  // namespace felt
