#include "menus/MenuFrame.h"

#include <algorithm>

#include "menus/UICard.h"
#include "menus/UIWindow.h"
#include "platform/scene/Camera.h"
#include "table/Constants.h"

namespace felt {

namespace {
// A tab's card rests with its middle at its y; its title band is the top 1.8 units.
constexpr float kCardTop = UICard::kSize.y / 2;
constexpr float kBand = 1.8f;
// The game's own card at the main menu's foot.
constexpr float kNeutralY = -7.2f;
}  // namespace

MenuFrame::Stack MenuFrame::MainMenu() {
    // A hair of overlap, so that none of the game's card shows between its band and the window.
    return {kCardTop, kNeutralY + kCardTop - kBand, -0.05f, UIWindow::kUprightSize};
}

MenuFrame::Stack MenuFrame::Page() { return {kCardTop, -kCardTop, 0.3f, UIWindow::kUprightSize}; }

void MenuFrame::Place(Transform& frame, Vec3 position, float scale) {
    frame.localPosition = position;
    frame.localScale = {scale, scale, 1};
}

void MenuFrame::Fit(const Camera& camera, const Stack& stack, float reserved) {
    upright_ = camera.pixelHeight > camera.pixelWidth;
    hiddenWindow_ = Constants::HIDDEN_UI_WINDOW_POSITION;
    if (!upright_) {
        Place(tabs, {}, 1);
        Place(windows, {}, 1);
        return;
    }
    // What the camera shows of the menus' plane: a unit across it is this much of the view.
    const Vec3 centre = camera.transform.Position();
    const float unitAcross = camera.WorldToViewportPoint({centre.x + 1, centre.y, 0}).x - 0.5f;
    const float unitUp = camera.WorldToViewportPoint({centre.x, centre.y + 1, 0}).y - 0.5f;
    if (!(unitAcross > 0) || !(unitUp > 0)) return;
    const float width = 1 / unitAcross, height = 1 / unitUp;
    const float clear = height - 2 * reserved / float(camera.pixelHeight) * height - 2 * kSideMargin;
    const float column = stack.columnTop - stack.columnFoot;
    const float scale = std::min((width - 2 * kSideMargin) / stack.window.x, (clear - stack.gap) / (column + stack.window.y));
    const float windowHeight = stack.window.y * scale;
    const float total = column * scale + stack.gap + windowHeight;
    const float top = total / 2;
    // The column centred across the screen, its top at the stack's top.
    Place(tabs, {-Constants::VISIBLE_UI_CARD_POSITION.x * scale, top - stack.columnTop * scale, 0}, scale);
    // The resting window centred across the screen, below the column.
    const float windowY = top - total + windowHeight / 2;
    Place(windows, {-Constants::VISIBLE_UI_WINDOW_POSITION.x * scale, windowY, 0}, scale);
    // Its left edge past the view's right one, a little more than needed.
    const float outOfView = (width / 2 - windows.localPosition.x) / scale + stack.window.x / 2 + kSideMargin;
    hiddenWindow_.x = std::max(hiddenWindow_.x, outOfView);
}

}  // namespace felt
