/*
 * Builds a cover for the whole screen once and leaves it hidden until Show. Words and visibility
 * are independent: SetText works while the cover is hidden, and its words stay through Hide and
 * Show until replaced.
 */
#include "lifecycle/LoadingCover.h"

#include "menus/MenuWidgets.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {
const Color kBackground = Color::FromBytes(14, 44, 30);
const Color kGold = Color::FromBytes(226, 186, 92);
}  // namespace

LoadingCover::LoadingCover(CanvasSet& canvases)
    : canvas_(canvases.Add("LoadingScreenCanvas", kSortOrder, CanvasScaler::Physical({1600, 800}))) {
    // The order of the children matters: background 0, title 1, loading text 2. A child added
    // before the text would move it from the third place that the header states.
    RectTransform& root = canvas_.Root();
    RectTransform& background = root.AddChild("Background");
    background.StretchToParent();
    background.Add<Image>("", kBackground);
    TextStyle title = MenuWidgets::Style(120, TextAnchor::MiddleCenter, kGold);
    title.bold = true;
    MenuWidgets::Label(root, "Title", {0, 0.45f}, {1, 0.75f}, "Felt", title);
    text_ = &MenuWidgets::Label(root, "LoadingText", {0, 0.2f}, {1, 0.35f}, "", MenuWidgets::Style(36));
    canvas_.SetEnabled(false);
}

void LoadingCover::Show() { canvas_.SetEnabled(true); }

void LoadingCover::Hide() { canvas_.SetEnabled(false); }

bool LoadingCover::IsShown() const { return canvas_.IsEnabled(); }

void LoadingCover::SetText(std::string text) { text_->text = std::move(text); }

const std::string& LoadingCover::LoadingText() const { return text_->text; }

}  // namespace felt
