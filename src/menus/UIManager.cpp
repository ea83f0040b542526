/*
 * Keeps the menus' tabs, windows and background tiles and decides which are in view.
 * UpdateMenuType sends every tab and window away, then shows those of the chosen menu; Step moves
 * them frame by frame and CollectSprites lists what is to be drawn. Language, card style and board
 * are strings in the SceneManager, and the update methods change string and pictures together.
 * Tabs and windows must be instantiated before a menu is chosen, because a lookup that finds
 * nothing is passed over in silence.
 */
#include "menus/UIManager.h"

#include "menus/MenuMotion.h"
#include "menus/TutorialMenu.h"
#include "platform/ui/CanvasSet.h"
#include "registry/SceneManager.h"
#include "ui/StoredPreferences.h"

namespace felt {

namespace {
using UIType = Constants::UIType;

struct CardRow {
    UIType type;
    int sortingOrder;
};
// Order 4 is left free for the notification mark of UICard, which lies above the first three tabs
// and below the neutral one.
constexpr CardRow kCards[] = {{UIType::play, 1}, {UIType::settings, 2}, {UIType::tutorial, 3}, {UIType::neutral, 5}};

// Page 0 marks a menu with a single window. Play and settings windows count from 1, and FindWindow
// needs the exact pair of type and page.
struct WindowRow {
    UIType type;
    int page;
    int sortingOrder;
    const char* canvas;
};
constexpr WindowRow kWindows[] = {
    {UIType::play, 1, 1, "PlayMenuCanvas"},
    {UIType::play, 2, 2, "NewGameMenuCanvas"},
    {UIType::play, 3, 3, "DeckBuilderMenuCanvas"},
    {UIType::play, 4, 4, "JoinGameMenuCanvas"},
    {UIType::settings, 1, 5, "SettingsMenuCanvas"},
    {UIType::settings, 2, 6, "PlayerSettingsMenuCanvas"},
    {UIType::settings, 3, 7, "GameSettingsMenuCanvas"},
    {UIType::tutorial, 0, 8, "TutorialMenuCanvas"},
    {UIType::neutral, 0, 11, "MainMenuCanvas"},
};

// The column of the main menu: each tab 1.8 units below the one before, the game's own card last.
constexpr float kSettingsY = -1.8f;
constexpr float kTutorialY = -3.6f;
// Two steps of 1.8 below the tutorial tab, which leaves one place of the column empty.
constexpr float kNeutralY = -7.2f;
constexpr int kDeckBuilderPage = 3;
// Behind the menu sprites, which lie in the table plane.
constexpr float kBackgroundDepth = 1;
}  // namespace

UIManager::UIManager(SceneManager& sceneManager, CanvasSet& canvases, StoredPreferences& preferences)
    : sceneManager_(sceneManager), canvases_(canvases), preferences_(preferences) {
    // Half the side of the whole grid, subtracted to centre it on the origin. Four tiles of size
    // 10, for example, would give 20 and tile centres at -15, -5, 5 and 15.
    constexpr float half = kBackgroundTilesPerSide * kBackgroundTileSize / 2;
    for (int j = 0; j < kBackgroundTilesPerSide; ++j) {
        for (int i = 0; i < kBackgroundTilesPerSide; ++i) {
            SpriteRenderer& tile = background[std::size_t(j * kBackgroundTilesPerSide + i)];
            tile.size = {kBackgroundTileSize, kBackgroundTileSize};
            tile.sortingOrder = 0;
            tile.transform.localPosition = {(float(i) + 0.5f) * kBackgroundTileSize - half,
                                            (float(j) + 0.5f) * kBackgroundTileSize - half, kBackgroundDepth};
            tile.enabled = false;
        }
    }
    SetBackgroundSprite();
}

// A stored string that names no language counts as English and is itself left unchanged. Style
// does the same with Golden.
Constants::UILanguage UIManager::Language() const {
    return Constants::Parse<Constants::UILanguage>(sceneManager_.languageSelection)
        .value_or(Constants::UILanguage::English);
}

Constants::UIStyle UIManager::Style() const {
    return Constants::Parse<Constants::UIStyle>(sceneManager_.cardSelection).value_or(Constants::UIStyle::Golden);
}

void UIManager::SetBackgroundSprite() {
    for (SpriteRenderer& tile : background) tile.texturePath = "Boards/" + sceneManager_.boardSelection;
}

void UIManager::ShowBackgroundTiles(bool shown) {
    for (SpriteRenderer& tile : background) tile.enabled = shown;
}

void UIManager::InstantiateAllCards() {
    // Destroys the earlier cards, so pointers obtained from FindCard or CollectSprites do not
    // survive this call.
    uiCards.clear();
    for (const CardRow& row : kCards) {
        UICard& made = *uiCards.emplace_back(std::make_unique<UICard>(row.type, Language(), Style(), row.sortingOrder));
        made.renderer.transform.SetParent(&frame.tabs, false);
        // The mark hangs from the tabs' group, not from its card, so UICard::Step can place it by
        // adding an offset to the card's own local position.
        made.pin.transform.SetParent(&frame.tabs, false);
        // The pin marks a tab whose menu has never been opened.
        const char* key = row.type == UIType::settings   ? kSettingsOpenedKey
                          : row.type == UIType::tutorial ? kTutorialOpenedKey
                                                         : nullptr;
        // Play and neutral have no key and so never get a mark here. For the others a missing
        // preference reads as 0.
        made.showPin = key != nullptr && preferences_.GetInt(key, 0) != Constants::PIN_NOTIFICATION_VALUE;
    }
}

void UIManager::InstantiateAllWindows() {
    uiWindows.clear();
    for (const WindowRow& row : kWindows) {
        uiWindows.push_back(
            std::make_unique<UIWindow>(row.type, row.page, row.canvas, Language(), Style(), row.sortingOrder));
        uiWindows.back()->renderer.transform.SetParent(&frame.windows, false);
    }
}

UICard* UIManager::FindCard(UIType type) {
    for (const auto& card : uiCards)
        if (card->type == type) return card.get();
    return nullptr;
}

// Returns null when no row matches: play with page 0 finds nothing, as its pages run from 1 to 4.
UIWindow* UIManager::FindWindow(UIType type, int page) {
    for (const auto& window : uiWindows)
        if (window->type == type && window->page == page) return window.get();
    return nullptr;
}

void UIManager::HideAllCards() {
    for (const auto& card : uiCards) card->Hide();
}

void UIManager::HideAllWindows() {
    for (const auto& window : uiWindows) window->Hide(canvases_);
}

void UIManager::ShowCard(UIType type, float y) {
    if (UICard* card = FindCard(type)) card->Show(y);
}

void UIManager::ShowWindow(UIType type, int page) {
    if (UIWindow* window = FindWindow(type, page)) window->Show();
}

void UIManager::UpdateMenuType(Constants::MenuType newMenuType, int page) {
    menuType = newMenuType;
    menuPage = page;
    // Hiding a card only changes its target, so one that belongs to the new menu as well gets its
    // new target below and glides there directly, without a detour through the hidden place.
    HideAllCards();
    HideAllWindows();
    switch (newMenuType) {
        case Constants::MenuType::main_menu:
            ShowCard(UIType::play, 0);
            ShowCard(UIType::settings, kSettingsY);
            ShowCard(UIType::tutorial, kTutorialY);
            ShowCard(UIType::neutral, kNeutralY);
            ShowWindow(UIType::neutral, 0);
            break;
        case Constants::MenuType::play_menu:
            ShowCard(UIType::play, 0);
            ShowWindow(UIType::play, page);
            // The preview is refreshed each time the deck builder page is opened, if a hook is
            // set.
            if (page == kDeckBuilderPage && updateDeckPreview) updateDeckPreview();
            break;
        case Constants::MenuType::settings_menu:
            ShowCard(UIType::settings, 0);
            ShowWindow(UIType::settings, page);
            break;
        case Constants::MenuType::tutorial_menu:
            ShowCard(UIType::tutorial, 0);
            ShowWindow(UIType::tutorial, 0);
            if (tutorialMenu != nullptr) {
                // A single window serves all tutorial pages, so the page number goes to the
                // tutorial menu, whose update brings it into range.
                tutorialMenu->page = page;
                tutorialMenu->UpdateTutorialMenu();
            }
            break;
    }
}

void UIManager::FitFrame(const Camera& camera, float reserved) {
    const bool mainMenu = menuType == Constants::MenuType::main_menu;
    // The fit comes first, because the loop below reads the orientation and the hidden window
    // position from the frame.
    frame.Fit(camera, mainMenu ? MenuFrame::MainMenu() : MenuFrame::Page(), reserved);
    for (const auto& window : uiWindows) {
        if (window->Upright() != frame.Upright()) window->SetUpright(frame.Upright());
        window->SetHiddenPosition(frame.HiddenWindowPosition());
    }
}

// Writes the choice back to the shared string, then renews every sprite: the picture's path is
// built in SetSprite, so changing the field alone would leave the old one on screen.
void UIManager::UpdateUILanguage(Constants::UILanguage newUILanguage) {
    sceneManager_.languageSelection = std::string(Constants::ToString(newUILanguage));
    for (const auto& card : uiCards) {
        card->language = newUILanguage;
        card->SetSprite();
    }
    for (const auto& window : uiWindows) {
        window->language = newUILanguage;
        window->SetSprite();
    }
}

void UIManager::UpdateUIStyle(Constants::UIStyle newUIStyle) {
    sceneManager_.cardSelection = std::string(Constants::ToString(newUIStyle));
    for (const auto& card : uiCards) {
        card->style = newUIStyle;
        card->SetSprite();
    }
    for (const auto& window : uiWindows) {
        window->style = newUIStyle;
        window->SetSprite();
    }
}

void UIManager::UpdateUIBackground(Constants::UIBackground newUIBackground) {
    sceneManager_.boardSelection = std::string(Constants::ToString(newUIBackground));
    SetBackgroundSprite();
}

// Does not look at shown. While the menus are not shown Step moves nothing, so an unfinished glide
// keeps this true.
bool UIManager::AnyMoving() const {
    for (const auto& card : uiCards)
        if (card->IsMoving()) return true;
    for (const auto& window : uiWindows)
        if (MenuMotion::IsAway(window->Position(), window->targetPosition)) return true;
    return false;
}

void UIManager::Step(float deltaTime) {
    // Glides pause while the menus are not shown and go on from the same place afterwards.
    if (!shown) return;
    for (const auto& card : uiCards) card->Step(deltaTime);
    for (const auto& window : uiWindows) window->Step(deltaTime, canvases_);
}

// Appends to the caller's list without clearing it. The pointers lead into this object and its
// cards and windows, so they hold only until those are instantiated again.
void UIManager::CollectSprites(std::vector<const SpriteRenderer*>& sprites) const {
    if (!shown) return;
    for (const SpriteRenderer& tile : background)
        if (tile.enabled) sprites.push_back(&tile);
    for (const auto& card : uiCards) {
        if (card->renderer.enabled) sprites.push_back(&card->renderer);
        if (card->pin.enabled) sprites.push_back(&card->pin);
    }
    for (const auto& window : uiWindows)
        if (window->renderer.enabled) sprites.push_back(&window->renderer);
}

}  // namespace felt
