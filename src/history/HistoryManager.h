// This phone's log of the last moves at the table. History broadcasts arrive with the objects
// they name already resolved; the builders word the move in this phone's language with what this
// phone shows of the card, and AddAction files it, folding a move repeated at once into a counter
// on one line and keeping at most the newest MAX_SIZE_HISTORY entries. historyText is the panel's
// text: the translated heading, then one line per entry, oldest first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryPhrase.h"

namespace felt {

class Card;
class Hand;
class Scene;

class HistoryManager {
  public:
    // Kinds of engine log message, for the debugging hook.
    enum class LogType { Error, Assert, Warning, Log, Exception };

    explicit HistoryManager(Scene& scene);

    std::vector<std::string> history;  // oldest first
    std::string historyText;
    // Called whenever historyText has been recomposed; the history panel hooks in here to show
    // the text and fit its scroll area.
    std::function<void()> onHistoryTextChanged;
    // Called by AddAction with the entry it filed: a new one, or the last one with its new counter.
    // Headless phones print the log from here, every entry of a frame in order.
    std::function<void(const std::string&)> onEntryFiled;

    std::string BoardToDeck(const Hand& player, const Card& card) const;
    std::string BoardToOwnHand(const Hand& player, const Card& card) const;
    std::string BoardToOtherHand(const Hand& player, const Card& card, const Hand& target) const;
    std::string DeckToBoard(const Hand& player, const Card& card) const;
    std::string DeckToOwnHand(const Hand& player, const Card& card) const;
    std::string DeckToOtherHand(const Hand& player, const Card& card, const Hand& target) const;
    std::string HandToDeck(const Hand& player, const Card& card) const;
    std::string HandToBoard(const Hand& player, const Card& card) const;
    // The card stays unnamed: it leaves one private hand for another.
    std::string HandToOtherHand(const Hand& player, const Card& card, const Hand& target) const;
    // The card stays unnamed: its face is what the flip changes.
    std::string FlipCardFromBoard(const Hand& player, const Card& card) const;
    std::string FlipDeck(const Hand& player) const;
    std::string ShuffleDeck(const Hand& player) const;
    std::string ResetGame(const Hand& player) const;
    std::string Join(const Hand& player) const;
    std::string Leave(const Hand& player) const;
    std::string Back(const Hand& player) const;
    std::string TookBack(const Hand& player) const;
    std::string DropCards(const Hand& player) const;
    // "Ann: score 12 → 15."
    std::string ScoreChanged(const Hand& player, int from, int to) const;
    // "Ann rolled 2d6: 3 + 5 = 8."; a single die gives its face alone: "Ann rolled 1d20: 17."
    std::string Rolled(const Hand& player, int sides, const std::vector<int>& faces) const;
    // A host started again opened its saved room: no player did it.
    std::string Resumed() const;
    std::string NowHosts(const Hand& player) const;

    void AddAction(const std::string& action);
    void UpdateHistoryText();
    // Empties the log without redrawing; the panel shows the change at the next UpdateHistoryText.
    void CleanHistory();
    // Development aid: files an engine log message as a coloured entry. Not attached by default.
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

  private:
    std::string Language() const;
    HistoryPhrase Phrase(const Hand& player) const;
    // How many times `entry` says `action`: 1 for the bare text, N for the text with " (xN)".
    static std::optional<unsigned> RepeatCount(std::string_view entry, std::string_view action);
    static std::string_view LogColour(LogType type);

    Scene& scene_;
};

}  // namespace felt
