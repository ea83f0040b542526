/*
 * Moves one menu window in and out and keeps its picture and its page's controls in step with it.
 * Show and Hide only choose a target; Step carries the sprite towards it, and on arrival in view
 * enables the canvas that Hide had disabled. The picture's path is built from the style, language,
 * type, page and shape, so after changing one of these fields SetSprite must be called.
 */
#include "menus/UIWindow.h"

#include "menus/MenuMotion.h"
#include "platform/ui/CanvasSet.h"

namespace felt {

UIWindow::UIWindow(Constants::UIType windowType, int windowPage, std::string canvas,
                   Constants::UILanguage windowLanguage, Constants::UIStyle windowStyle, int sortingOrder)
    : type(windowType),
      page(windowPage),
      canvasName(std::move(canvas)),
      language(windowLanguage),
      style(windowStyle) {
    renderer.size = kSize;
    renderer.sortingOrder = sortingOrder;
    SetSprite();
}

std::string UIWindow::SpritePath() const {
    std::string path = "UI/UI_Windows/" + std::string(Constants::ToString(style)) + "/" +
                       std::string(Constants::ToString(language)) + "/" + std::string(Constants::ToString(type));
    // Page 0 adds no number: page 2 upright ends in "_2_upright", page 0 upright in "_upright".
    if (page != 0) path += "_" + std::to_string(page);
    if (upright_) path += "_upright";
    return path;
}

void UIWindow::SetHiddenPosition(Vec3 hidden) {
    if (hidden == hidden_) return;
    // A window away, or on its way, goes to the new place; one already there is moved at once.
    if (targetPosition == hidden_) targetPosition = hidden;
    // Before the first Step there is no place to correct, as that Step starts the sprite at
    // hidden_.
    if (started_ && MenuMotion::IsAt(Position(), hidden_)) renderer.transform.localPosition = hidden;
    // Written last, because both checks above compare with the old place.
    hidden_ = hidden;
}

void UIWindow::SetUpright(bool upright) {
    upright_ = upright;
    renderer.size = SizeFor(upright_);
    SetSprite();
}

void UIWindow::SetSprite() { renderer.texturePath = SpritePath(); }

void UIWindow::Show() { targetPosition = Constants::VISIBLE_UI_WINDOW_POSITION; }

void UIWindow::Hide(CanvasSet& canvases) {
    targetPosition = hidden_;
    if (Canvas* canvas = canvases.Find(canvasName)) canvas->SetEnabled(false);
}

bool UIWindow::IsResting() const { return MenuMotion::IsAt(Position(), Constants::VISIBLE_UI_WINDOW_POSITION); }

void UIWindow::Step(float deltaTime, CanvasSet& canvases) {
    Transform& transform = renderer.transform;
    if (!started_) {
        transform.localPosition = hidden_;
        started_ = true;
    }
    // Moved before the checks below, so that the canvas and the sprite's visibility follow the new
    // position.
    transform.localPosition = MenuMotion::Step(Position(), targetPosition, deltaTime);
    if (IsResting())
        if (Canvas* canvas = canvases.Find(canvasName)) canvas->SetEnabled(true);
    renderer.enabled = !MenuMotion::IsAt(Position(), hidden_);
}

}  // namespace felt
