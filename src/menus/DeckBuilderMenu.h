// The deck builder, page 3 of the play window: the deck shown (its back in the preview, its name
// and description), previous and next buttons that cycle through the five decks and then the player's own ones, and one row per
// card with the copies chosen. The rows are filled from the menu's own catalogue each time a deck
// is shown, so edits not turned into a composition are dropped by paging away. The list's sizes
// are kept in the menu canvas's units (contentHeight, visibleHeight) and drawn at kMenuUnit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menus/DeckBuilderElement.h"

namespace felt {

class AudioManager;
class Image;
class Inventory;
class RectTransform;
class SceneManager;
class ScrollRect;
class Text;
class UIManager;

class DeckBuilderMenu {
  public:
    DeckBuilderMenu(SceneManager& sceneManager, UIManager& uIManager, AudioManager* audioManager);
    ~DeckBuilderMenu();

    SceneManager& sceneManager;
    UIManager& uIManager;
    AudioManager* audioManager;
    Image* deckPreviewImage = nullptr;
    Text* deckDescription = nullptr;
    RectTransform* cardsListContent = nullptr;
    ScrollRect* cardsList = nullptr;
    std::shared_ptr<Inventory> inventory;
    std::int32_t deckIndex = 0;
    std::string deckDescriptionText;
    std::string backImagePath;
    std::vector<std::unique_ptr<DeckBuilderElement>> rows;
    // The list's content and visible heights in the menu canvas's units.
    float contentHeight = 0;
    float visibleHeight = 0;

    // Makes the preview, the description, the deck buttons and the list inside `page`.
    void Build(RectTransform& page);

    void UpdateDeckPreview();
    void UpdateDeckPreviewImage(const std::string& imagePath);
    void UpdateCardsList();
    void CleanCardsList();
    void FillCardsList();
    void UpdateScrollViewSize();
    void ResetScrollPosition();
    void OnClickBackButton();
    void OnClickPrevDeckButton();
    void OnClickNextDeckButton();

    // The counts of the rows, in list order (the deck's card order).
    std::vector<std::int32_t> Counts() const;
    // The id of the deck shown.
    const std::string& DeckId() const;

  private:
    void Click();
    void PageDeck(int step);

    RectTransform* cardsListView_ = nullptr;
};

}  // namespace felt
