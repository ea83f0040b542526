/*
 * Turns game events into sentences and keeps the list from which the history text is made. The
 * event methods only compose and return a string; nothing is filed until that string reaches
 * AddAction, which merges repeats, drops the oldest entries over the limit, reports the entry and
 * rebuilds the text. HandleLog sends log messages down the same path. Entries are stored as
 * finished text, so a later change of language alters the headline but not the lines already
 * filed.
 */
#include "history/HistoryManager.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {

HistoryManager::HistoryManager(Scene& scene) : scene_(scene) {}

std::string HistoryManager::Language() const {
    const SceneManager* manager = scene_.Get<SceneManager>();
    return manager ? manager->languageSelection : std::string(Wordings::ENGLISH);
}

// Common start of the sentences about a player: the language and the player are set here, and the
// callers chain the remaining parts in reading order.
HistoryPhrase HistoryManager::Phrase(const Hand& player) const {
    HistoryPhrase phrase(Language());
    phrase.Player(player);
    return phrase;
}

std::string HistoryManager::BoardToDeck(const Hand& player, const Card& card) const {
    return Phrase(player).Words(Wordings::TOOK_CARD).CardName(card).Words(Wordings::BOARD_TO_DECK).Text();
}

std::string HistoryManager::BoardToOwnHand(const Hand& player, const Card& card) const {
    return Phrase(player).Words(Wordings::TOOK_CARD).CardName(card).Words(Wordings::FROM_BOARD).Text();
}

std::string HistoryManager::BoardToOtherHand(const Hand& player, const Card& card, const Hand& target) const {
    return Phrase(player)
        .Words(Wordings::GAVE_CARD)
        .CardName(card)
        .Words(Wordings::FROM_BOARD_TO)
        .Target(target)
        .Text();
}

std::string HistoryManager::DeckToBoard(const Hand& player, const Card& card) const {
    return Phrase(player).Words(Wordings::TOOK_CARD).CardName(card).Words(Wordings::DECK_TO_BOARD).Text();
}

std::string HistoryManager::DeckToOwnHand(const Hand& player, const Card& card) const {
    return Phrase(player).Words(Wordings::DRAW_CARD).CardName(card).Words(Wordings::FROM_DECK).Text();
}

std::string HistoryManager::DeckToOtherHand(const Hand& player, const Card& card, const Hand& target) const {
    return Phrase(player)
        .Words(Wordings::GAVE_CARD)
        .CardName(card)
        .Words(Wordings::FROM_DECK_TO)
        .Target(target)
        .Text();
}

std::string HistoryManager::HandToDeck(const Hand& player, const Card& card) const {
    return Phrase(player).Words(Wordings::DROPPED_CARD).CardName(card).Words(Wordings::ON_DECK).Text();
}

std::string HistoryManager::HandToBoard(const Hand& player, const Card& card) const {
    return Phrase(player).Words(Wordings::DROPPED_CARD).CardName(card).Words(Wordings::ON_BOARD).Text();
}

// The card is left unnamed in the parameters and in the sentence, so the entry tells who gave to
// whom but not which card.
std::string HistoryManager::HandToOtherHand(const Hand& player, const Card&, const Hand& target) const {
    return Phrase(player).Words(Wordings::GAVE_CARD_TO).Target(target).Text();
}

std::string HistoryManager::FlipCardFromBoard(const Hand& player, const Card&) const {
    return Phrase(player).Words(Wordings::FLIP_CARD).Text();
}

std::string HistoryManager::FlipDeck(const Hand& player) const {
    return Phrase(player).Words(Wordings::FLIP_DECK).Text();
}

std::string HistoryManager::ShuffleDeck(const Hand& player) const {
    return Phrase(player).Words(Wordings::SHUFFLED_DECK).Text();
}

std::string HistoryManager::ResetGame(const Hand& player) const {
    return Phrase(player).Words(Wordings::RESET_GAME).Text();
}

std::string HistoryManager::Join(const Hand& player) const {
    return Phrase(player).Words(Wordings::JOINED_GAME).Text();
}

std::string HistoryManager::Leave(const Hand& player) const {
    return Phrase(player).Words(Wordings::DISCONNECTED).Text();
}

std::string HistoryManager::Back(const Hand& player) const {
    return Phrase(player).Words(Wordings::RECONNECTED).Text();
}

std::string HistoryManager::ScoreChanged(const Hand& player, int from, int to) const {
    return Phrase(player)
        .Words(Wordings::SCORE_CHANGED)
        .Plain(std::to_string(from) + " \u2192 " + std::to_string(to) + ".")
        .Text();
}

// Two dice of six sides showing 3 and 5 give "2d6" and "3 + 5 = 8."; a single die showing 4 gives
// "1d6" and just "4.", since a sum of one number would only repeat it.
std::string HistoryManager::Rolled(const Hand& player, int sides, const std::vector<int>& faces) const {
    std::string sum;
    int total = 0;
    for (const int face : faces) {
        sum += (sum.empty() ? "" : " + ") + std::to_string(face);
        total += face;
    }
    if (faces.size() > 1) sum += " = " + std::to_string(total);
    return Phrase(player)
        .Words(Wordings::ROLLED)
        .Plain(std::to_string(faces.size()) + "d" + std::to_string(sides))
        .Words(Wordings::ROLL_RESULT)
        .Plain(sum + ".")
        .Text();
}


std::string HistoryManager::TookBack(const Hand& player) const {
    return Phrase(player).Words(Wordings::TOOK_BACK_MOVE).Text();
}

std::string HistoryManager::DropCards(const Hand& player) const {
    return Phrase(player).Words(Wordings::DROPPED_CARDS).Text();
}

std::string HistoryManager::NowHosts(const Hand& player) const {
    return Phrase(player).Words(Wordings::NOW_HOSTS).Text();
}

// This sentence has no player, so it starts from a bare HistoryPhrase instead of from Phrase.
std::string HistoryManager::Resumed() const { return HistoryPhrase(Language()).Words(Wordings::ROOM_RESUMED).Text(); }

void HistoryManager::AddAction(const std::string& action) {
    // Only the newest entry is compared, so a repeat counts just when nothing else was filed in
    // between. The same action three times running leaves one line, which reads first plain, then
    // with " (x2)", then with " (x3)".
    const std::optional<unsigned> count =
        history.empty() ? std::nullopt : RepeatCount(history.back(), action);
    if (count) {
        history.back() = action + " (x" + std::to_string(*count + 1) + ")";
    } else {
        // Trims to one below the limit, to make room for the entry pushed next. With a limit of
        // 50, a history of 50 loses its oldest entry and is back at 50 after the push.
        const auto excess = std::ptrdiff_t(history.size()) - (Constants::MAX_SIZE_HISTORY - 1);
        if (excess > 0) history.erase(history.begin(), history.begin() + excess);
        history.push_back(action);
    }
    // The listener gets the line as it now stands, with its count if it was merged, so the same
    // line can be reported several times. historyText is still the old one at this point.
    if (onEntryFiled) onEntryFiled(history.back());
    UpdateHistoryText();
}

// How many times `action` is already counted in `entry`: 1 when they are equal, n when the entry
// is the action followed by " (xn)", and none for any other entry.
std::optional<unsigned> HistoryManager::RepeatCount(std::string_view entry, std::string_view action) {
    if (entry == action) return 1;
    constexpr std::string_view open = " (x";
    if (!entry.starts_with(action) || !entry.ends_with(')')) return std::nullopt;
    entry.remove_prefix(action.size());
    if (!entry.starts_with(open)) return std::nullopt;
    // For the action "A." and the entry "A. (x12)" the rest is " (x12)", six characters, and 6 - 3
    // - 1 leaves the two digits. The length cannot wrap below zero: the rest starts with " (x" and
    // the entry ends with ")", so at least four characters remain.
    const std::string_view digits = entry.substr(open.size(), entry.size() - open.size() - 1);
    // Nine digits at most, so the next count cannot overflow.
    const bool decimal =
        !digits.empty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!decimal) return std::nullopt;
    unsigned n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

void HistoryManager::UpdateHistoryText() {
    // Without a translation the headline is empty, and the text then begins with the line break of
    // the first entry.
    historyText = Wordings::Translation(Wordings::HISTORY, Language()).value_or("");
    // Recomposed for every entry: appended in place, without a string made for each line.
    std::size_t length = historyText.size();
    for (const std::string& entry : history) length += 1 + entry.size();
    historyText.reserve(length);
    for (const std::string& entry : history) historyText.append(1, '\n').append(entry);
    if (onHistoryTextChanged) onHistoryTextChanged();
}

// Empties the list and the text, headline included, without running either callback; the headline
// returns with the next UpdateHistoryText.
void HistoryManager::CleanHistory() {
    history.clear();
    historyText.clear();
}

// The message and its optional stack trace become one entry, the trace in its own colour inside
// the message's. As it goes through AddAction, a message logged twice running with the same trace
// and type is merged into one line, and log entries count towards the history's limit.
void HistoryManager::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
    std::string entry = "<color=" + std::string(LogColour(type)) + ">Debugging : " + std::string(logString);
    if (!stackTrace.empty()) entry += "\n<color=#838383>" + std::string(stackTrace) + "</color>";
    AddAction(entry + "</color>");
}

// Assert and Log share the white at the end, which also serves for a value outside the cases.
std::string_view HistoryManager::LogColour(LogType type) {
    switch (type) {
        case LogType::Error:
            return "#e53f2e";
        case LogType::Warning:
            return "#f1c812";
        case LogType::Exception:
            return "#d35400";
        case LogType::Assert:
        case LogType::Log:
            break;
    }
    return "#ffffff";
}

}  // namespace felt
