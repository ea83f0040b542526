// Where the menus stand on the screen. The tabs' column and the windows keep their own places
// and motions (the column at x = -7.5, a window resting at x = 4), each set in a frame of its
// own: on a wide screen both frames are the world's, side by side as the places give them; on an
// upright screen, where side by side they would fill only a thin band across the middle, what
// the menu shows of the column stands above its window, both enlarged until the window spans
// the screen's width, or less where the stack would run into the banners' bands.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Transform.h"
#include "table/Constants.h"

namespace felt {

class Camera;

class MenuFrame {
  public:
    // What an upright screen stacks, in the tabs' and the window's own units: the column from
    // the top of its first tab to where the window begins (less the gap, which may be negative
    // where the window covers the column's foot), and the resting window's size.
    struct Stack {
        float columnTop;
        float columnFoot;
        float gap;
        Vec2 window;
    };
    // The main menu's column down to the band of the game's own card, whose body the main
    // window covers, as a wide screen's banner does.
    static Stack MainMenu();
    // A page's one tab, whole, above the page's upright window.
    static Stack Page();

    // The world a tab or a window is drawn in; their own positions are within it.
    Transform tabs;
    Transform windows;

    // Fits both frames to what `camera` shows, looking at the menus' plane from straight ahead;
    // upright, the stack keeps clear of `reserved` pixels at the top and the bottom.
    void Fit(const Camera& camera, const Stack& stack = MainMenu(), float reserved = 0);
    bool Upright() const { return upright_; }
    // Where, in the windows' frame, a window waits wholly out of view to the right.
    Vec3 HiddenWindowPosition() const { return hiddenWindow_; }

    Vec3 TabToWorld(Vec3 local) const { return tabs.TransformPoint(local); }
    Vec3 WindowToWorld(Vec3 local) const { return windows.TransformPoint(local); }

  private:
    static constexpr float kSideMargin = 0.6f;

    void Place(Transform& frame, Vec3 position, float scale);

    bool upright_ = false;
    Vec3 hiddenWindow_ = Constants::HIDDEN_UI_WINDOW_POSITION;
};

}  // namespace felt
