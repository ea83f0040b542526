#include "lifecycle/QuitPopup.h"

#include <algorithm>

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
// The button's first child must carry a Text, as it does for buttons made by LabelButton, since
// the pointer is dereferenced at once.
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
    // 4: the offer to hand the table over, shown to a host with players.
    MenuWidgets::LabelButton(popup, "HandOverButton", {0.08f, 0.41f}, {0.92f, 0.68f}, "",
                             [this] { playerList_->SetActive(true); }, 28);
    handOverButton_ = &popup.Child(4);
    handOver_ = &LabelOf(*handOverButton_);
    // The list of the players, over the whole screen below the quit button: a full room's
    // fifteen players, each a button a finger can meet.
    playerList_ = &MenuWidgets::Panel(canvas_.Root(), "PlayerList", {0, 0}, {1, 1}, MenuWidgets::kPlate);
    playerList_->Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kClearOfQuitButton / 2}, {-2 * kMargin, -kClearOfQuitButton - kMargin});
    listHeading_ = &MenuWidgets::Label(*playerList_, "Text", {0.05f, 0.88f}, {0.95f, 0.99f}, "", MenuWidgets::Style(30));
    playerButtons_ = &MenuWidgets::Box(*playerList_, "Players", {0.03f, 0.21f}, {0.97f, 0.87f});
    MenuWidgets::LabelButton(*playerList_, "CloseButton", {0.35f, 0.02f}, {0.65f, 0.19f}, "",
                             [this] { playerList_->SetActive(false); }, 26);
    popup_ = &popup;
    OfferHandOver({}, "English");
    canvas_.SetEnabled(false);
}

void QuitPopup::OfferHandOver(const std::vector<Player>& players, const std::string& languageSelection) {
    const bool offered = !players.empty();
    handOverButton_->SetActive(offered);
    playerList_->SetActive(false);
    // The question gives the offer its room.
    popup_->Child(1).SetAnchors({0.05f, offered ? 0.7f : 0.45f}, {0.95f, 0.95f});
    handOver_->text = Wordings::TranslationOrEnglish(Wordings::HAND_TABLE_TO, languageSelection);
    listHeading_->text = handOver_->text;
    LabelOf(playerList_->Child(2)).text = Wordings::TranslationOrEnglish(Wordings::CLOSE, languageSelection);
    playerButtons_->DestroyChildren();
    // Up to five to a row: a full room's fifteen players in three rows, each tall enough for a finger.
    const int columns = std::clamp(int(players.size()), 1, 5);
    const int rows = std::max(1, (int(players.size()) + columns - 1) / columns);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const float column = float(int(i) % columns), row = float(int(i) / columns);
        const Vec2 min{column / float(columns), 1 - (row + 1) / float(rows)};
        const Vec2 max{(column + 1) / float(columns), 1 - row / float(rows)};
        const ConnectionId connection = players[i].second;
        // Apart from one another, so that a finger tells them apart.
        RectTransform& cell = MenuWidgets::Box(*playerButtons_, "Player" + std::to_string(i), min, max, 6);
        MenuWidgets::LabelButton(cell, "Button", {0, 0}, {1, 1}, players[i].first,
                                 [this, connection] {
                                     if (onHandOver) onHandOver(connection);
                                 },
                                 24);
    }
}

bool QuitPopup::HandOverOffered() const { return handOverButton_->ActiveSelf(); }

bool QuitPopup::PlayerListShown() const { return playerList_->ActiveSelf(); }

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
