// What the window and screenshot modes run: a phone whose view they show and whose input they
// feed, stepped with the time they pass in. The game itself and the demonstration table are both
// shown this way.
#pragma once

namespace felt {

class PhoneScene;
class PhoneView;

class ShownPhone {
  public:
    virtual ~ShownPhone() = default;

    virtual PhoneScene& Shown() = 0;
    virtual const PhoneView& ShownView() const = 0;
    // Runs what has to happen before the first frame is shown.
    virtual void Prepare() = 0;
    // Steps until the picture settles, for a screenshot taken without a frame count.
    virtual void RunToRest() = 0;
    virtual void Step(float deltaTime) = 0;
    // In the window, between frames of live input.
    virtual void Animate(float) {}
    // Whether the program should end after this frame.
    virtual bool WantsToClose() = 0;
    // Takes the network of the demonstration table's second phone away, or gives it back; what
    // has no second phone ignores it.
    virtual void SetGuestOnline(bool) {}
};

}  // namespace felt
