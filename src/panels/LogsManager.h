// The message strip: one short line at a time for a few seconds, the game's way of telling the
// player about a refused action or an error. Any part of a phone posts through
// DisplayLogInGame; a new message replaces the one shown and starts the time again. While a
// message shows, the advertising banner moves out of the strip's way to the top of the screen.
// The strip works in every state of the game, over menus and table alike.
#pragma once

#include <string>
#include <string_view>

#include "panels/MessageStripCanvas.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class Canvas;
class Image;
class Scene;
class Text;

class LogsManager {
  public:
    static constexpr float kDisplaySeconds = 5;

    // The strip's own canvas, made by MessageStripCanvas; it belongs to the scene. The strip
    // shows in the interface style of the moment.
    LogsManager(Scene& scene, const MessageStripCanvas::Parts& strip);

    // Runs Step in the messages phase of every frame of `scene`.
    void AddStepTo(Scene& scene);

    std::string log;     // the message being shown
    float timeLeft = 0;  // seconds the message stays; 0 or less: no message

    // Shows `log` in the strip of the scene's LogsManager; nothing when the scene has none.
    static void DisplayLogInGame(Scene& scene, std::string_view log);
    void DisplayLog(std::string_view message);

    void Step(const FrameTime& frame);

    const Text& TextUI() const { return textUI_; }
    bool StripShown() const;

  private:
    Scene& scene_;
    Canvas& canvas_;
    Image& strip_;
    Text& textUI_;
};

}  // namespace felt
