/*
 * Keeps handles to the table's deck, board, hands and cards, and turns them back into live objects
 * each time they are asked for. A getter first tries its cached handles and scans the world when
 * these are empty or no longer resolve, storing what it finds; the setters replace a cache
 * directly. On top of the card list sits an index from owner id to card ids, which CardsOwnedBy
 * rebuilds when it is stale or from an earlier frame.
 */
#include "registry/SceneManager.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

SceneManager::SceneManager(Scene& scene) : scene_(scene) {}

template <typename T>
std::vector<T*> SceneManager::Resolve(const std::vector<Handle<T>>& handles) const {
    std::vector<T*> objects;
    objects.reserve(handles.size());
    for (const auto& handle : handles) {
        T* object = handle.Get();
        // An empty result makes the callers scan the world again, so one destroyed card out of 52
        // discards the other 51 rather than giving a short list.
        if (object == nullptr) return {};  // a destroyed entry spoils the cache
        objects.push_back(object);
    }
    return objects;
}

template <typename T>
std::vector<Handle<T>> SceneManager::HandlesOf(const std::vector<T*>& objects) const {
    std::vector<Handle<T>> handles;
    for (T* object : objects)
        if (object != nullptr) handles.emplace_back(scene_.GetWorld(), object->GetNetId());
    return handles;
}

Deck* SceneManager::GetDeck() {
    if (Deck* deck = deck_.Get()) return deck;
    const auto decks = scene_.GetWorld().All<Deck>();
    // Without a deck in the world the handle stays empty, so the next call scans again.
    SetDeck(decks.empty() ? nullptr : decks.front());
    return deck_.Get();
}

void SceneManager::SetDeck(Deck* deck) { deck_ = deck ? Handle<Deck>(scene_.GetWorld(), deck->GetNetId()) : Handle<Deck>(); }

Board* SceneManager::GetBoard() {
    if (Board* board = board_.Get()) return board;
    const auto boards = scene_.GetWorld().All<Board>();
    SetBoard(boards.empty() ? nullptr : boards.front());
    return board_.Get();
}

void SceneManager::SetBoard(Board* board) {
    board_ = board ? Handle<Board>(scene_.GetWorld(), board->GetNetId()) : Handle<Board>();
}

std::vector<Hand*> SceneManager::AllHands() {
    std::vector<Hand*> hands = Resolve(allHands_);
    // A newly spawned hand does not by itself cause a rescan; SetAllHands brings it in.
    if (!hands.empty()) return hands;
    hands = scene_.GetWorld().All<Hand>();
    allHands_ = HandlesOf(hands);
    return hands;
}

void SceneManager::SetAllHands(const std::vector<Hand*>& hands) { allHands_ = HandlesOf(hands); }

std::vector<Card*> SceneManager::AllCards() {
    std::vector<Card*> cards = Resolve(allCards_);
    // With a composition known, a cache of 50 cards against a full size of 52 is scanned again,
    // which picks up cards spawned since. Without one, any non-empty cache is accepted.
    const bool sized = !deckBuilder || std::int32_t(cards.size()) == deckBuilder->fullDeckSize;
    if (!cards.empty() && sized) return cards;
    cards = scene_.GetWorld().All<Card>();
    allCards_ = HandlesOf(cards);
    ownersStale_ = true;
    return cards;
}

void SceneManager::SetAllCards(const std::vector<Card*>& cards) {
    allCards_ = HandlesOf(cards);
    ownersStale_ = true;
}

void SceneManager::IndexOwners() {
    for (auto& [owner, ids] : owned_) ids.clear();  // keeps the buckets for the next time
    for (Card* card : AllCards()) owned_[card->ownerId.Get()].push_back(card->GetNetId());
    // Cleared after the loop, because AllCards sets the flag again when it has to rescan.
    ownersStale_ = false;
    ownersFrame_ = scene_.FrameCount();
}

std::vector<Card*> SceneManager::CardsOwnedBy(std::uint32_t pileId) {
    if (ownersStale_ || ownersFrame_ != scene_.FrameCount()) IndexOwners();
    std::vector<Card*> cards;
    const auto it = owned_.find(pileId);
    if (it == owned_.end()) return cards;
    cards.reserve(it->second.size());
    // The owner is checked again because the field can change within the frame without
    // CardOwnerChanged being called.
    for (NetId id : it->second)
        if (Card* card = FindCard(id); card != nullptr && card->ownerId.Get() == pileId) cards.push_back(card);
    return cards;
}

// Every spawned card or hand is found and no destroyed one: the world answers that directly,
// without scanning the cached arrays.
Card* SceneManager::FindCard(std::uint32_t cardId) { return scene_.GetWorld().Find<Card>(cardId); }

Hand* SceneManager::FindHand(std::uint32_t handId) { return scene_.GetWorld().Find<Hand>(handId); }

Hand* SceneManager::LocalHand() const { return localHand.Get(); }

// Bounded like any composition a room may play, so the walks and the drawing orders built on it
// stay small whatever a room announced.
std::int32_t SceneManager::FullDeckSize() const {
    return deckBuilder ? std::clamp(deckBuilder->fullDeckSize, 0, Constants::MAX_DECK_SIZE) : 0;
}

bool SceneManager::FirstFingerIsShort() const { return !firstFingerIsShort || firstFingerIsShort(); }

}  // namespace felt
