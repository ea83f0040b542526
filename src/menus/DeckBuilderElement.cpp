/*
 * Lays out one row's controls in the constructor and gives them a card in Init. The minus and plus
 * handlers change the count within its bounds, then refresh the number and the preview. The
 * handlers hold a pointer to this element, so it must stay at one address and live as long as its
 * buttons can be pressed.
 */
#include "menus/DeckBuilderElement.h"

#include "audio/AudioManager.h"
#include "catalogue/CardDefinition.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/MenuWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "table/Constants.h"

namespace felt {

namespace {
// As large as the menus' other labels: a page on a small screen (800 by 400) still sets them at
// 13 pixels.
constexpr float kLabelSize = 26;
constexpr float kSignSize = 30;
}  // namespace

DeckBuilderElement::DeckBuilderElement(RectTransform& row, AudioManager* audioManager) : audioManager_(audioManager) {
    image = &row.Add<Image>("");
    // The name is the preview button: pressing it shows the card.
    Button& preview = MenuWidgets::LabelButton(row, "PreviewButton", {0.12f, 0.1f}, {0.62f, 0.9f}, "",
                                               [this] { OnClickPreviewButton(); }, kLabelSize);
    // Fully transparent, so the row's own picture shows behind the name.
    preview.Owner().Get<Image>()->color = Color::FromBytes(0, 0, 0, 0);
    cardNameLabel = preview.Owner().Child(0).Get<Text>();
    cardNameLabel->style.alignment = TextAnchor::MiddleLeft;
    MenuWidgets::LabelButton(row, "MinusButton", {0.64f, 0.1f}, {0.76f, 0.9f}, "-", [this] { OnClickMinusButton(); },
                             kSignSize);
    cardCountLabel = &MenuWidgets::Label(row, "CountLabel", {0.76f, 0.1f}, {0.86f, 0.9f}, "0", MenuWidgets::Style(kLabelSize));
    MenuWidgets::LabelButton(row, "PlusButton", {0.86f, 0.1f}, {0.98f, 0.9f}, "+", [this] { OnClickPlusButton(); },
                             kSignSize);
}

// Keeps pointers to the menu and the card definition, so both must outlive the row's use.
void DeckBuilderElement::Init(DeckBuilderMenu& menu, const CardDefinition& definition, std::int32_t cardCount,
                              const std::string& style, const std::string& language) {
    deckBuilderMenu = &menu;
    cardDefinition = &definition;
    count = cardCount;
    image->sprite = "UI/Deck/" + style;
    // A style name that does not parse skips this step and leaves the labels' colours as built.
    if (auto uiStyle = Constants::Parse<Constants::UIStyle>(style)) MenuWidgets::InkLabels(image->Owner(), *uiStyle);
    cardNameLabel->text = definition.GetName(language);
    ShowCount();
}

void DeckBuilderElement::Click() {
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
}

void DeckBuilderElement::ShowCount() { cardCountLabel->text = std::to_string(count); }

// Before Init there is no menu or card, and nothing happens.
void DeckBuilderElement::ShowFace() {
    if (deckBuilderMenu != nullptr && cardDefinition != nullptr)
        deckBuilderMenu->UpdateDeckPreviewImage(cardDefinition->front_image_path);
}

// At 0 the count stays, but the press still clicks and shows the card.
void DeckBuilderElement::OnClickMinusButton() {
    Click();
    if (count > 0) --count;
    ShowCount();
    ShowFace();
}

void DeckBuilderElement::OnClickPlusButton() {
    Click();
    // The limit bounds the copies of this one card, not the sum over the rows.
    if (count < Constants::MAX_DECK_SIZE) ++count;
    ShowCount();
    ShowFace();
}

void DeckBuilderElement::OnClickPreviewButton() {
    Click();
    ShowFace();
}

}  // namespace felt
