// The host's operations on a card or on the whole deck rather than on one card's place: turning
// a card or the deck over, shuffling the deck, sorting it back into the composition's order and
// gathering every card into a sorted deck. Like the moves they write replicated fields only; the
// shuffle's animation is a broadcast, which the caller sends.
// A shuffle and a reset also deal the cards' identities afresh among the card objects, so that a
// phone that saw a card's face cannot follow that card through them by its object's id.
#pragma once

#include <cstdint>
#include <vector>

namespace felt {

class CardMoves;
class Card;
class Deck;
class Scene;
class SceneManager;

class DeckOperations {
  public:
    DeckOperations(Scene& scene, CardMoves& moves) : scene_(scene), moves_(moves) {}

    // A board card stays where it lies, comes to the front and keeps the angle the player sees.
    void FlipCard(std::uint32_t cardId);
    void FlipDeck();
    // A Fisher-Yates shuffle of the deck's chain: each card taken from the cards not yet moved
    // goes onto the top, so every order is equally likely. Then the identities of the cards that
    // show the same side are dealt afresh among them: a face-up card in the deck stays face up.
    void ShuffleDeck();
    // The deck in the composition's order, card 0 first and on top, backs shown.
    void SortDeck();
    // Every card back in a sorted deck, none held: the table as game setup left it. The
    // identities are dealt afresh among all the cards before they are sorted.
    void ResetGame();

  private:
    SceneManager* Registry() const;
    Deck* HostDeck() const;
    void MoveToTop(Card& card, const Deck& deck);
    // A uniformly random permutation of the cards' identities (names, pictures, composition
    // places) among the cards, from the table's source of chance.
    void DealIdentities(const std::vector<Card*>& cards);

    Scene& scene_;
    CardMoves& moves_;
};

}  // namespace felt
