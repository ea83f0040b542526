// "Reconnecting…" over the table while the phone tries to take its seat back after a lost
// connection (Reconnector), with the seconds left before it gives the seat up ("Reconnecting…
// 87 s left"), in the phone's language, on a strip in the middle of the screen.
#pragma once

#include <string>

#include "platform/scene/FrameTime.h"

namespace felt {

class Canvas;
class CanvasSet;
class Scene;
class Text;

class ReconnectingCover {
public:
    static constexpr const char* kName = "ReconnectingCanvas";
    // Over the table and its panels, under the popups (the player may quit while it shows), the
    // loading cover, the advertisements and the messages.
    static constexpr int kSortOrder = 180;

    ReconnectingCover(Scene& scene, CanvasSet& canvases, const std::string& style);

    void AddStepTo(Scene& scene);
    void Step(const FrameTime& frame);
    bool IsShown() const;
    // The line it shows for that many seconds left, in that language.
    static std::string Line(float secondsLeft, const std::string& language);

private:
    Scene& scene_;
    Canvas* canvas_ = nullptr;
    Text* text_ = nullptr;
};

}  // namespace felt
