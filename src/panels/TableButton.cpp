/*
 * Builds a picture, a highlight and a line of text into one button and shows or hides it by
 * switching its whole canvas. The canvas starts disabled, so nothing appears until the owner calls
 * Show. Show does not ask whether the table is covered: the owner calls TableIsCovered and works
 * the answer into the flag it passes.
 */
#include "panels/TableButton.h"

#include <utility>

#include "audio/ButtonHighlighter.h"
#include "feedback/DeckMenu.h"
#include "input/PlayerBoardFace.h"
#include "input/ScreenCovers.h"
#include "panels/PanelPictures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {

TableButton::TableButton(Canvas& canvas, const std::string& name, Vec2 size, float fontSize,
                         const std::string& style, std::function<void()> onClick)
    : canvas_(canvas) {
    RectTransform& button = canvas_.Root().AddChild(name);
    // Anchor and pivot are both the bottom centre, so the button rests on the screen's edge until
    // its owner moves it through Rect().
    button.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, size);
    rect_ = &button;
    picture_ = &button.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style));
    button.Add<Button>(std::move(onClick));
    RectTransform& highlight = button.AddChild(ButtonHighlighter::kHighlightName);
    highlight.StretchToParent();
    // The highlight lies over the whole button, so it must not take the touches meant for the
    // button itself.
    highlight.Add<Image>(std::string(PanelPictures::BUTTON_HIGHLIGHT)).raycastTarget = false;
    button.Add<ButtonHighlighter>();
    RectTransform& line = button.AddChild("Text");
    line.StretchToParent();
    TextStyle textStyle;
    textStyle.fontSize = fontSize;
    textStyle.bold = true;
    textStyle.alignment = TextAnchor::MiddleCenter;
    // The label is shown letter for letter, with no markup read in it.
    textStyle.richText = false;
    label_ = &line.Add<Text>("", textStyle);
    canvas_.SetEnabled(false);
}

bool TableButton::IsShown() const { return canvas_.IsEnabled(); }

// Fit to be called every frame: the canvas and the text are touched only on a change, and a hidden
// button keeps its old picture and label.
void TableButton::Show(bool shown, const std::string& style, const std::string& label) {
    if (canvas_.IsEnabled() != shown) canvas_.SetEnabled(shown);
    if (!shown) return;
    picture_->sprite = PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style);
    if (label_->text != label) label_->text = label;
}

// A menu, board or set of covers that the scene does not have counts as not covering.
bool TableButton::TableIsCovered(Scene& scene) {
    const DeckMenu* menu = scene.Get<DeckMenu>();
    const PlayerBoardFace* board = scene.Get<PlayerBoardFace>();
    const ScreenCovers* covers = scene.Get<ScreenCovers>();
    return (menu != nullptr && menu->open) || (board != nullptr && board->HistoryIsShowing()) ||
           (covers != nullptr && covers->AnyPopupShown());
}

}  // namespace felt
