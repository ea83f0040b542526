#include "menus/MenuFrame.h"

#include "menus/UICard.h"
#include "menus/UIWindow.h"
#include "platform/scene/Camera.h"
#include "table/Constants.h"

namespace felt {

namespace {
// The main menu's column, from the top of its first tab to the foot of the game's own card at
// y = -7.2: the tallest the column gets.
constexpr float kColumnTop = UICard::kSize.y / 2;
constexpr float kColumnFoot = -7.2f - UICard::kSize.y / 2;
}  // namespace

void MenuFrame::Place(Transform& frame, Vec3 position, float scale) {
    frame.localPosition = position;
    frame.localScale = {scale, scale, 1};
}

void MenuFrame::Fit(const Camera& camera) {
    upright_ = camera.pixelHeight > camera.pixelWidth;
    if (!upright_) {
        Place(tabs, {}, 1);
        Place(windows, {}, 1);
        return;
    }
    // What the camera shows of the menus' plane: a unit across it is this much of the view.
    const Vec3 centre = camera.transform.Position();
    const float unit = camera.WorldToViewportPoint({centre.x + 1, centre.y, 0}).x - 0.5f;
    if (!(unit > 0)) return;
    const float halfWidth = 0.5f / unit;
    const float scale = (2 * halfWidth - 2 * kSideMargin) / UIWindow::kSize.x;
    const float windowHeight = UIWindow::kSize.y * scale;
    const float stack = (kColumnTop - kColumnFoot) * scale + kGap + windowHeight;
    const float top = stack / 2;
    // The column centred across the screen, its top at the stack's top.
    Place(tabs, {-Constants::VISIBLE_UI_CARD_POSITION.x * scale, top - kColumnTop * scale, 0}, scale);
    // The resting window centred across the screen, below the column.
    const float windowY = top - stack + windowHeight / 2;
    Place(windows, {-Constants::VISIBLE_UI_WINDOW_POSITION.x * scale, windowY, 0}, scale);
}

}  // namespace felt
