/*
 * Settles the name and colour a hand gets by comparing the wish with the other hands in the list.
 * The hand's own entry is skipped by its id, so a player who sends his present name again does not
 * clash with himself.
 */
#include "commands/DistinctPlayers.h"

#include <algorithm>

#include "table/PlayerName.h"
#include "platform/ui/Utf8.h"
#include "table/Constants.h"
#include "table/Hand.h"

namespace felt {

bool DistinctPlayers::NameTaken(const std::vector<Hand*>& hands, NetId handId, std::string_view name) {
    return std::any_of(hands.begin(), hands.end(),
                       [&](const Hand* h) { return h->GetNetId() != handId && h->name.Get() == name; });
}

bool DistinctPlayers::ColorTaken(const std::vector<Hand*>& hands, NetId handId, std::string_view color) {
    return std::any_of(hands.begin(), hands.end(),
                       [&](const Hand* h) { return h->GetNetId() != handId && h->color.Get() == color; });
}

std::string DistinctPlayers::NameFor(const std::vector<Hand*>& hands, NetId handId, const std::string& chosen) {
    if (!NameTaken(hands, handId, chosen)) return chosen;
    // Sixteen players at most: a free number is always found well before this bound.
    for (std::size_t number = 2; number <= hands.size() + 1; ++number) {
        const std::string suffix = " " + std::to_string(number);
        std::string base = chosen;
        // Shortens by whole characters, not bytes; the suffix is plain ASCII, so its size is also
        // its character count.
        while (!base.empty() && Utf8::Length(base) + suffix.size() > PlayerName::kMaxCharacters)
            base.erase(Utf8::Previous(base, base.size()));
        const std::string numbered = base + suffix;
        if (!NameTaken(hands, handId, numbered)) return numbered;
    }
    // A fallback: n hands give n different numbered names to try, and with the player's own hand
    // in the list at most n - 1 can be taken.
    return chosen;
}

// The result may be a view of the caller's `chosen`, so that text must outlive it.
std::string_view DistinctPlayers::ColorFor(const std::vector<Hand*>& hands, NetId handId, std::string_view chosen) {
    if (!ColorTaken(hands, handId, chosen)) return chosen;
    const auto& colors = Constants::PLAYER_COLOR;
    const auto free = std::find_if_not(colors.begin(), colors.end(),
                                       [&](std::string_view color) { return ColorTaken(hands, handId, color); });
    return free != colors.end() ? *free : colors.front();
}

}  // namespace felt
