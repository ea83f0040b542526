/*
 * Slides a window between its hidden and visible positions and ties its canvas to that movement.
 * Show and Hide only choose the target; Step moves the sprite, then enables the canvas once the
 * window rests in view, and draws the sprite only away from the hidden position.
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
    // Page 0 adds no suffix: a settings path ends in "_2" for page 2, a tutorial path in the bare
    // type.
    if (page != 0) path += "_" + std::to_string(page);
    return path;
}

void UIWindow::SetSprite() { renderer.texturePath = SpritePath(); }

void UIWindow::Show() { targetPosition = Constants::VISIBLE_UI_WINDOW_POSITION; }

void UIWindow::Hide(CanvasSet& canvases) {
    targetPosition = Constants::HIDDEN_UI_WINDOW_POSITION;
    if (Canvas* canvas = canvases.Find(canvasName)) canvas->SetEnabled(false);
}

bool UIWindow::IsResting() const { return MenuMotion::IsAt(Position(), Constants::VISIBLE_UI_WINDOW_POSITION); }

void UIWindow::Step(float deltaTime, CanvasSet& canvases) {
    Transform& transform = renderer.transform;
    // The first step starts the sprite at the hidden position, so a window shown at once still
    // slides in.
    if (!started_) {
        transform.localPosition = Constants::HIDDEN_UI_WINDOW_POSITION;
        started_ = true;
    }
    transform.localPosition = MenuMotion::Step(Position(), targetPosition, deltaTime);
    // Tested after the move and on every step, which also restores a canvas that Hide disabled
    // just before a Show.
    if (IsResting())
        if (Canvas* canvas = canvases.Find(canvasName)) canvas->SetEnabled(true);
    renderer.enabled = !MenuMotion::IsAt(Position(), Constants::HIDDEN_UI_WINDOW_POSITION);
}

}  // namespace felt
