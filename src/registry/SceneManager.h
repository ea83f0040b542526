// The phone's registry: the player's current settings and the table objects of the current
// game. The table objects belong to the World; the registry only keeps their ids and resolves
// them on every look-up, so nothing it returns has been destroyed. Pointers it returns are good
// for the current frame only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/DeckBuilder.h"
#include "platform/net/World.h"
#include "table/TableContext.h"

namespace felt {

class Scene;

class SceneManager : public TableContext {
public:
    explicit SceneManager(Scene& scene);

    // Current settings.
    std::string playerName = "Player";
    std::string cardSelection = "Golden";
    std::string boardSelection = "Red";
    std::string languageSelection = "English";
    std::string colorSelection = "White";
    std::string postProcessingSelection = "Disabled";
    float zCamera = -10;

    // Whether the first finger's touch is still short; the finger tracking, which sits above the
    // registry, answers it. Unanswered, every touch counts as short.
    std::function<bool()> firstFingerIsShort;

    // The composition of the current game; kept after a game until the next replaces it.
    std::shared_ptr<DeckBuilder> deckBuilder;
    Handle<Hand> localHand;

    Deck* GetDeck() override;
    void SetDeck(Deck* deck);
    Board* GetBoard() override;
    void SetBoard(Board* board);
    std::vector<Hand*> AllHands();
    void SetAllHands(const std::vector<Hand*>& hands);
    std::vector<Card*> AllCards() override;
    void SetAllCards(const std::vector<Card*>& cards);
    std::vector<Card*> CardsOwnedBy(std::uint32_t pileId) override;
    void CardOwnerChanged() override { ownersStale_ = true; }
    Card* FindCard(std::uint32_t cardId) override;
    Hand* FindHand(std::uint32_t handId) override;
    Hand* LocalHand() const;

    std::int32_t FullDeckSize() const override;
    const std::string& BoardSelection() const override { return boardSelection; }
    bool FirstFingerIsShort() const override;
    float ZCamera() const override { return zCamera; }

private:
    template <typename T>
    std::vector<T*> Resolve(const std::vector<Handle<T>>& handles) const;
    template <typename T>
    std::vector<Handle<T>> HandlesOf(const std::vector<T*>& objects) const;

    void IndexOwners();

    Scene& scene_;
    // Card ids by owner id, worked out again after an owner change and in every new frame (a
    // client's own write of a field runs no reaction, so a change can pass unannounced).
    std::unordered_map<std::uint32_t, std::vector<NetId>> owned_;
    bool ownersStale_ = true;
    std::uint64_t ownersFrame_ = 0;
    std::vector<Handle<Hand>> allHands_;
    std::vector<Handle<Card>> allCards_;
    Handle<Deck> deck_;
    Handle<Board> board_;
};

}  // namespace felt
