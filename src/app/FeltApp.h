// The game as a person runs it: one phone with its view fitted to the screen and the game's shell,
// which opens on the loading cover and then the main menu. The window and screenshot modes and the
// start-up benchmark run it frame by frame with the time they pass in.
#pragma once

#include <memory>

#include "app/GameShell.h"
#include "app/PhoneScene.h"
#include "app/PhoneView.h"
#include "app/ShownPhone.h"
#include "platform/audio/AudioDevice.h"
#include "platform/net/NetLimits.h"

namespace felt {

class FeltApp : public ShownPhone {
  public:
    // The phone's session takes `limits` (the peer timeout, the seat grace); a seat grace stored
    // in the preferences file stands in for the default when the shell was given none.
    FeltApp(int width, int height, std::unique_ptr<AudioDevice> audio = nullptr, ShellOptions options = {},
            NetLimits limits = {});

    PhoneScene& Phone() { return *phone_; }
    const PhoneView& View() const { return *view_; }
    GameLifecycle& Lifecycle() { return *lifecycle_; }

    void Step(float deltaTime) override;
    PhoneScene& Shown() override { return Phone(); }
    const PhoneView& ShownView() const override { return View(); }
    void Prepare() override {}
    // Until the cover is gone and the main menu's tabs and window have come to rest.
    void RunToRest() override;
    // When the window is closed, or the back key is pressed on the main menu.
    bool WantsToClose() override;

  private:
    std::unique_ptr<PhoneScene> phone_;
    std::unique_ptr<PhoneView> view_;
    GameLifecycle* lifecycle_;
    double time_ = 0;
};

}  // namespace felt
