// The values a headless phone's --deck and --color accept, as the command line shows them in its
// help and in the refusal of any other value, so a person learns the good ones at once instead
// of playing on with a value that the host would refuse every frame.
#pragma once

#include <string>

namespace felt {

class HeadlessChoices {
public:
    // "deck_1 (Classic Deck, 54 cards), deck_2 (...), ..., then the own decks by folder name"
    static std::string DeckList();
    // "White, Light grey, ..., Red"
    static std::string ColorList();
    // Empty when `deck` is a deck id or an own deck's folder name; otherwise the refusal, with the list of decks.
    static std::string CheckDeck(const std::string& deck);
    // Empty when `color` is one of the player colours, letter for letter; otherwise the refusal.
    static std::string CheckColor(const std::string& color);
};

}  // namespace felt
