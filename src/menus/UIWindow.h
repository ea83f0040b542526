// One menu page's window on the right of the menus: a sprite with the page's title that slides in
// from the right and out again. The page's controls live on a canvas of their own, which the
// window enables only while it rests in view and disables the moment it is told to leave, so
// nothing on a page can be touched while its window moves.
#pragma once

#include <string>

#include "platform/math/Vec3.h"
#include "platform/scene/SpriteRenderer.h"
#include "table/Constants.h"

namespace felt {

class CanvasSet;

class UIWindow {
  public:
    // In world units, in the pictures' 900 x 540 shape. Resting at x = 4, its right edge stays
    // inside x = 12, which every wide screen shows (exactly so at 2:1); a window as tall as a tab
    // (16.2 wide) would be cut there. An upright screen scales its windows to its own width.
    static constexpr Vec2 kSize{15.6f, 9.36f};
    // On an upright phone a window is as wide and much taller (its 900 x 1260 picture), so that
    // its page's controls, one above the other, can be as large as a finger needs.
    static constexpr Vec2 kUprightSize{15.6f, 15.6f * 1260 / 900};

    static Vec2 SizeFor(bool upright) { return upright ? kUprightSize : kSize; }

    UIWindow(Constants::UIType type, int page, std::string canvasName, Constants::UILanguage language,
             Constants::UIStyle style, int sortingOrder);

    Constants::UIType type;
    int page;
    std::string canvasName;
    Constants::UILanguage language;
    Constants::UIStyle style;
    Vec3 targetPosition = Constants::HIDDEN_UI_WINDOW_POSITION;
    SpriteRenderer renderer;

    void Show();
    // Sends the window away and disables its page's canvas at once.
    void Hide(CanvasSet& canvases);
    void SetSprite();
    // Where the window waits out of view; an upright frame needs it farther off than a wide one.
    void SetHiddenPosition(Vec3 hidden);
    // Takes the upright shape, or the usual one.
    void SetUpright(bool upright);
    bool Upright() const { return upright_; }
    std::string SpritePath() const;
    void Step(float deltaTime, CanvasSet& canvases);
    Vec3 Position() const { return renderer.transform.localPosition; }
    bool IsResting() const;

  private:
    bool started_ = false;
    bool upright_ = false;
    Vec3 hidden_ = Constants::HIDDEN_UI_WINDOW_POSITION;
};

}  // namespace felt
