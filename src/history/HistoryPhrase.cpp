#include "history/HistoryPhrase.h"

#include <utility>

#include "table/Card.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

HistoryPhrase::HistoryPhrase(std::string language) : language_(std::move(language)) {}

HistoryPhrase& HistoryPhrase::Player(const Hand& player) {
    AppendColouredName(player);
    return *this;
}

HistoryPhrase& HistoryPhrase::CardName(const Card& card) {
    // A card lying face down on this phone stays anonymous, so the log never reveals it; so does
    // one whose identity this phone was not given.
    const std::string& name = card.GetName(language_);
    if (!card.IsFacingVerso() && !name.empty()) text_ += " <color=#ffffff>(" + name + ")</color>";
    return *this;
}

HistoryPhrase& HistoryPhrase::Target(const Hand& target) {
    AppendColouredName(target);
    text_ += '.';
    return *this;
}

HistoryPhrase& HistoryPhrase::Words(std::string_view wording) {
    text_ += Wordings::Translation(wording, language_).value_or("");
    return *this;
}

HistoryPhrase& HistoryPhrase::Plain(std::string_view text) {
    text_ += text;
    return *this;
}

void HistoryPhrase::AppendColouredName(const Hand& hand) {
    // An unknown colour name leaves the tag empty; the entry is still worth showing.
    const std::string colour = Wordings::Translation(hand.color.Get(), "Hexadecimal").value_or("");
    text_ += "<color=" + colour + ">" + hand.name.Get() + "</color>";
}

}  // namespace felt
