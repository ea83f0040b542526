// One history entry being written in one language. Players appear in their own colour, a card is
// named only when this phone shows its face, and message-table fragments are translated. Pieces
// are joined exactly as they come: the fragments carry their own spaces and full stops.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class Card;
class Hand;

class HistoryPhrase {
  public:
    explicit HistoryPhrase(std::string language);

    // The acting player's name in the player's colour.
    HistoryPhrase& Player(const Hand& player);
    // The card's name in white and parentheses; nothing when the card shows its back here.
    HistoryPhrase& CardName(const Card& card);
    // The receiving player's name in that player's colour, closing the sentence.
    HistoryPhrase& Target(const Hand& target);
    // A message-table fragment, given by its English text.
    HistoryPhrase& Words(std::string_view wording);
    // Text of the table's own (numbers, dice), the same in every language.
    HistoryPhrase& Plain(std::string_view text);

    const std::string& Text() const { return text_; }

  private:
    void AppendColouredName(const Hand& hand);

    std::string language_;
    std::string text_;
};

}  // namespace felt
