#include "lifecycle/QuitPopup.h"

#include "menus/MenuWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr float kMargin = 16;
// The quit buttons' band along the top: 20 units in, 80 high, and the margin.
constexpr float kClearOfQuitButton = 20 + 80 + kMargin;
Text& LabelOf(RectTransform& buttonElement) { return *buttonElement.Child(0).Get<Text>(); }
}  // namespace

QuitPopup::QuitPopup(CanvasSet& canvases, const std::string& canvasName, int sortOrder, std::function<void()> onYes,
                     std::function<void()> onNo)
    : canvas_(canvases.Add(canvasName, sortOrder, CanvasScaler::Physical({1600, 800}))) {
    RectTransform& popup = canvas_.Root().AddChild("QuitPopup");
    // Its own size where the screen has room; on a small screen it narrows to the screen and
    // lowers its top below the quit button, which closes it again.
    popup.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kMargin, -2 * kClearOfQuitButton});
    popup.SetMaxSize({720, 320});
    // Its children by position: 0 the plate, 1 the question, 2 "Yes", 3 "No". The plate is
    // opaque: the table must not show through the question or between the buttons.
    MenuWidgets::Panel(popup, "Background", {0, 0}, {1, 1}, MenuWidgets::kPlate);
    question_ = &MenuWidgets::Label(popup, "Text", {0.05f, 0.45f}, {0.95f, 0.95f}, "", MenuWidgets::Style(36));
    MenuWidgets::LabelButton(popup, "YesButton", {0.08f, 0.08f}, {0.46f, 0.38f}, "", std::move(onYes), 32);
    MenuWidgets::LabelButton(popup, "NoButton", {0.54f, 0.08f}, {0.92f, 0.38f}, "", std::move(onNo), 32);
    yes_ = &LabelOf(popup.Child(2));
    no_ = &LabelOf(popup.Child(3));
    canvas_.SetEnabled(false);
}

void QuitPopup::SetTexts(const std::string& languageSelection) {
    question_->text = Wordings::TranslationOrEnglish(Wordings::QUIT_POPUP_TEXT, languageSelection);
    yes_->text = Wordings::TranslationOrEnglish(Wordings::YES, languageSelection);
    no_->text = Wordings::TranslationOrEnglish(Wordings::NO, languageSelection);
}

void QuitPopup::Show() { canvas_.SetEnabled(true); }

void QuitPopup::Hide() { canvas_.SetEnabled(false); }

bool QuitPopup::IsShown() const { return canvas_.IsEnabled(); }

const std::string& QuitPopup::Question() const { return question_->text; }

}  // namespace felt
