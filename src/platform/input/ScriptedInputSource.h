// Plays an input script as a phone's input source. The one who runs the phone asks Next() what
// the script wants: a frame (the script's events since the previous frame go into it; a wait of
// N frames asks N times), a picture of the last frame drawn, or nothing more. Events written
// between two waits happen in one frame; a picture is taken after the events before it have run;
// the demonstration table's guest loses or gets back its network before the next frame.
// Script positions count from the top left; the frames count from the bottom left of a screen
// `screenHeight` pixels high.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/input/InputFrameBuilder.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSource.h"

namespace felt {

enum class ScriptRequest { Frame, Shot, Guest, Done };

class ScriptedInputSource : public InputSource {
  public:
    ScriptedInputSource(InputScript script, int screenHeight);

    // Feeds the script up to its next frame or picture. After Frame, run one frame (which
    // collects from this source); after Shot, write ShotFile(); after Guest, take the guest's
    // network away or give it back, as GuestOnline() says; Done stays Done.
    ScriptRequest Next();
    const std::string& ShotFile() const { return shot_; }
    bool GuestOnline() const { return guestOnline_; }
    InputFrame Collect(float deltaTime) override { return builder_.TakeFrame(deltaTime); }
    // Plays the rest of the script: `frame` runs one frame (that collects from this source),
    // `shot` writes a picture and says whether it could, `guest` takes the guest's network away
    // (false) or gives it back (true). False at the first picture not written.
    bool PlayToEnd(const std::function<void()>& frame, const std::function<bool(const std::string&)>& shot,
                   const std::function<void(bool online)>& guest = {});

  private:
    void Feed(const ScriptStep& step);
    Vec2 ToScreen(Vec2 topLeft) const { return {topLeft.x, float(height_) - topLeft.y}; }

    InputScript script_;
    int height_;
    std::size_t next_ = 0;
    int framesOwed_ = 0;  // frames of the current wait still to run
    std::string shot_;
    bool guestOnline_ = true;
    InputFrameBuilder builder_;
};

}  // namespace felt
