// The small menu that a tap on the deck opens: flip the deck, shuffle it, reset the game, or
// close. While it is open the table takes no touches and everything but the deck's cards is out
// of focus. Every button closes it; so does opening the history panel. Its buttons send the
// player's commands; the menu itself changes nothing replicated.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class Scene;

class DeckMenu {
  public:
    explicit DeckMenu(Scene& scene) : scene_(scene) {}

    bool open = false;
    std::string shuffleButtonLabel;
    std::string flipButtonLabel;
    std::string resetButtonLabel;
    std::string closeButtonLabel;

    // The four labels in that language; run when a game is loaded.
    void InitializeText(std::string_view languageSelection);
    void Show();

    void OnClickFlipButton();
    void OnClickShuffleButton();
    void OnClickResetButton();
    void OnClickCloseButton();
    void OnClickCloseButtonWithoutSound();

  private:
    Scene& scene_;
};

}  // namespace felt
