// One row of the deck builder's card list: a card of the deck shown, its name and the number of
// copies chosen for it, with a minus and a plus button. The count being edited lives only here;
// the start button reads it back from every row. Any of the row's buttons shows the card's face
// in the page's preview.
#pragma once

#include <cstdint>
#include <string>

namespace felt {

class AudioManager;
class CardDefinition;
class DeckBuilderMenu;
class Image;
class RectTransform;
class Text;

class DeckBuilderElement {
  public:
    // Builds the row's controls inside `row`, whose handlers call this element.
    DeckBuilderElement(RectTransform& row, AudioManager* audioManager);
    DeckBuilderElement(const DeckBuilderElement&) = delete;
    DeckBuilderElement& operator=(const DeckBuilderElement&) = delete;

    Image* image = nullptr;
    Text* cardCountLabel = nullptr;
    Text* cardNameLabel = nullptr;
    DeckBuilderMenu* deckBuilderMenu = nullptr;
    const CardDefinition* cardDefinition = nullptr;
    std::int32_t count = 0;

    void Init(DeckBuilderMenu& menu, const CardDefinition& definition, std::int32_t cardCount,
              const std::string& style, const std::string& language);
    void OnClickMinusButton();
    void OnClickPlusButton();
    void OnClickPreviewButton();

  private:
    void ShowCount();
    void ShowFace();
    void Click();

    AudioManager* audioManager_;
};

}  // namespace felt
