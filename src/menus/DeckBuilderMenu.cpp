/*
 * Shows one deck of the inventory at a time, chosen by deckIndex. Paging moves the index and calls
 * UpdateDeckPreview, which sets the picture and the description and then rebuilds the card rows
 * from scratch. Build makes only the empty controls, so UpdateDeckPreview has to follow it before
 * a deck is seen. The rows then hold the counts being edited, and Counts reads them back; the
 * inventory's own counts are not changed here.
 */
#include "menus/DeckBuilderMenu.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "catalogue/Inventory.h"
#include "catalogue/OwnDeckStore.h"
#include "menus/MenuWidgets.h"
#include "menus/UIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "registry/SceneManager.h"

namespace felt {

namespace {
// Tall enough that its - and + buttons are a finger's 7 mm on an upright phone.
constexpr float kRowHeight = 28;
constexpr float kListPadding = 2;
constexpr float kMaxVisibleHeight = 110.5f;
constexpr float kListWidth = 142;
constexpr int kPlayWindow = 2;  // the new-game page, where the back button leads
}  // namespace

// The menu has an inventory of its own. The player's decks are read here and nowhere else in this
// class.
DeckBuilderMenu::DeckBuilderMenu(SceneManager& registry, UIManager& menus, AudioManager* audio)
    : sceneManager(registry), uIManager(menus), audioManager(audio), inventory(std::make_shared<Inventory>()) {
    // The decks this player made, after the five.
    std::vector<OwnDeck> own;
    for (OwnDeckStore::Installed& installed : OwnDeckStore::FromEnvironment().List()) own.push_back(std::move(installed.deck));
    inventory->AddOwnDecks(std::move(own));
}

DeckBuilderMenu::~DeckBuilderMenu() = default;

void DeckBuilderMenu::Build(RectTransform& page) {
    RectTransform& preview =
        MenuWidgets::Box(page, "DeckPreview", {0.05f, 0.42f}, {0.25f, MenuWidgets::kTop});
    deckPreviewImage = &preview.Add<Image>("");
    // The picture is only looked at, so it takes no presses.
    deckPreviewImage->raycastTarget = false;
    TextStyle description = MenuWidgets::Style(22, TextAnchor::UpperLeft);
    description.wrap = true;
    // On a plate of its own: the deck's name is written in white, which the light style's page would not show.
    RectTransform& plate = MenuWidgets::Panel(page, "DeckDescriptionPlate", {0.04f, 0.23f}, {0.39f, 0.41f});
    deckDescription = &MenuWidgets::Label(plate, "DeckDescription", {0.03f, 0.05f}, {0.97f, 0.95f}, "", description);
    MenuWidgets::LabelButton(
        page, "PrevDeckButton", {0.27f, 0.78f}, {0.37f, MenuWidgets::kTop}, "<",
        [this] { OnClickPrevDeckButton(); }, 36);
    MenuWidgets::LabelButton(
        page, "NextDeckButton", {0.27f, 0.61f}, {0.37f, 0.76f}, ">", [this] { OnClickNextDeckButton(); }, 36);
    // The list sits right of the preview, from the top of the window's inner frame down.
    RectTransform& view = page.AddChild("CardsList");
    // Its width a share of the page's, so that an upright page can lay it across its own width.
    view.Place({0.40f, MenuWidgets::kTop}, {0.40f + kListWidth * MenuWidgets::kMenuUnit / MenuWidgets::kPageWidth, MenuWidgets::kTop},
               {0, 1}, {0, 0}, {0, 0});
    // The view is placed with no height; UpdateScrollViewSize gives it one when a deck is shown.
    cardsListView_ = &view;
    cardsList = &view.Add<ScrollRect>();
    RectTransform& content = view.AddChild("Content");
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    const float padding = kListPadding * MenuWidgets::kMenuUnit;
    // The padding at both ends and the spacing of 0 are counted on in UpdateScrollViewSize; a
    // change here has to be made there too.
    content.Add<VerticalLayoutGroup>(LayoutPadding{0, 0, padding, padding}, 0);
    cardsListContent = &content;
}

void DeckBuilderMenu::Click() {
    if (audioManager != nullptr) audioManager->PlayClickSound();
}

// `at` throws if deckIndex is outside the inventory, so whoever sets the index must keep it in
// range.
const std::string& DeckBuilderMenu::DeckId() const { return inventory->allDeckDefinitions.at(deckIndex)->id; }

void DeckBuilderMenu::UpdateDeckPreview() {
    const DeckDefinition& deck = *inventory->allDeckDefinitions.at(deckIndex);
    // The first card's back stands for the whole deck; a deck without cards gives an empty path.
    backImagePath = deck.cardDefinitions.empty() ? std::string() : deck.cardDefinitions.front().back_image_path;
    UpdateDeckPreviewImage(backImagePath);
    const std::string& language = sceneManager.languageSelection;
    // Only the name is forced to white; the description keeps the label's colour. The text is also
    // kept in a member, which is set even when there is no label.
    deckDescriptionText =
        "<b><color=#ffffff>" + deck.GetName(language) + "</color></b>\n" + deck.GetDescription(language);
    if (deckDescription != nullptr) deckDescription->text = deckDescriptionText;
    UpdateCardsList();
}

void DeckBuilderMenu::UpdateDeckPreviewImage(const std::string& imagePath) {
    if (deckPreviewImage != nullptr) deckPreviewImage->sprite = "Cards/" + imagePath;
}

// The order matters: the height is worked out from the number of rows, so they must be filled
// first, and the scroll position is set last, against the final height.
void DeckBuilderMenu::UpdateCardsList() {
    CleanCardsList();
    FillCardsList();
    UpdateScrollViewSize();
    ResetScrollPosition();
}

// The elements and their widgets are dropped together, because each button's handler points at its
// element.
void DeckBuilderMenu::CleanCardsList() {
    rows.clear();
    if (cardsListContent != nullptr) cardsListContent->DestroyChildren();
}

// Without Build there is no content to put rows in, and the list stays empty.
void DeckBuilderMenu::FillCardsList() {
    if (cardsListContent == nullptr) return;
    const DeckDefinition& deck = *inventory->allDeckDefinitions.at(deckIndex);
    for (std::size_t i = 0; i < deck.cardDefinitions.size(); ++i) {
        RectTransform& row = cardsListContent->AddChild("Row");
        row.SetSizeDelta({0, kRowHeight * MenuWidgets::kMenuUnit});
        auto element = std::make_unique<DeckBuilderElement>(row, audioManager);
        // The deck's counts may be a shorter list than its cards; a card without a count starts at
        // 0.
        const std::int32_t count = i < deck.cardsCount.size() ? deck.cardsCount[i] : 0;
        element->Init(*this, deck.cardDefinitions[i], count, sceneManager.cardSelection,
                      sceneManager.languageSelection);
        // The handlers already point at this element; moving the unique_ptr leaves the element
        // itself where it is.
        rows.push_back(std::move(element));
    }
}

// The view grows with the list up to a limit, beyond which it scrolls. Three rows need 28 * 3 + 4
// = 88 and fit whole; four need 116, so the view stops at 110.5.
void DeckBuilderMenu::UpdateScrollViewSize() {
    contentHeight = kRowHeight * float(rows.size()) + 2 * kListPadding;
    visibleHeight = std::min(kMaxVisibleHeight, contentHeight);
    // The two heights above are set even when the list has not been built.
    if (cardsListView_ == nullptr) return;
    cardsListView_->SetSizeDelta({0, visibleHeight * MenuWidgets::kMenuUnit});
    cardsListContent->SetSizeDelta({0, 0});
    cardsListContent->SetSizeDelta({0, contentHeight * MenuWidgets::kMenuUnit});
}

void DeckBuilderMenu::ResetScrollPosition() {
    // 1 is the top of the list, 0 the bottom.
    if (cardsList != nullptr) cardsList->SetVerticalNormalizedPosition(1);
}

void DeckBuilderMenu::OnClickBackButton() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, kPlayWindow);
}

void DeckBuilderMenu::PageDeck(int step) {
    Click();
    const int decks = int(inventory->allDeckDefinitions.size());
    // Adding the number of decks first keeps the sum from going negative, where % would give a
    // negative index. With 6 decks, back from 0 gives (6 + 0 - 1) % 6 = 5, and on from 5 gives 12
    // % 6 = 0. There must be at least one deck, as % 0 is undefined.
    deckIndex = (decks + deckIndex + step) % decks;
    UpdateDeckPreview();
}

void DeckBuilderMenu::OnClickPrevDeckButton() { PageDeck(-1); }
void DeckBuilderMenu::OnClickNextDeckButton() { PageDeck(1); }

// Entry i belongs to card i of the deck shown. The result is empty until a deck has been shown.
std::vector<std::int32_t> DeckBuilderMenu::Counts() const {
    std::vector<std::int32_t> counts;
    counts.reserve(rows.size());
    for (const auto& row : rows) counts.push_back(row->count);
    return counts;
}

}  // namespace felt
