/*
 * Builds the deck and colour lists from the inventory, the own decks and the colour table, and
 * checks single values against the same sources. A check answers with an empty string for a good
 * value, and otherwise with a refusal that ends in the matching list. Nothing is kept here between
 * calls.
 */
#include "app/HeadlessChoices.h"

#include <algorithm>
#include <filesystem>

#include "catalogue/Inventory.h"
#include "catalogue/OwnDeckStore.h"
#include "table/Constants.h"

namespace felt {

std::string HeadlessChoices::DeckList() {
    const Inventory inventory;
    std::string list;
    for (const DeckDefinition* deck : inventory.allDeckDefinitions) {
        list += (list.empty() ? "" : ", ") + deck->id + " (" + deck->name_en + ", " +
                std::to_string(deck->GetSize()) + " cards)";
    }
    // The comma is unconditional because the inventory's decks already stand in front.
    for (const OwnDeckStore::Installed& own : OwnDeckStore::FromEnvironment().List())
        list += ", " + own.folderName + " (" + own.deck.name_en + ", " + std::to_string(own.deck.Definition().GetSize()) +
                " cards)";
    return list;
}

std::string HeadlessChoices::ColorList() {
    std::string list;
    for (std::string_view color : Constants::PLAYER_COLOR) list += (list.empty() ? "" : ", ") + std::string(color);
    return list;
}

std::string HeadlessChoices::CheckDeck(const std::string& deck) {
    const Inventory inventory;
    const auto& decks = inventory.allDeckDefinitions;
    // Only the id counts: "deck_1" passes, its display name "Classic Deck" does not.
    if (std::any_of(decks.begin(), decks.end(), [&](const DeckDefinition* d) { return d->id == deck; })) return {};
    const OwnDeckStore store = OwnDeckStore::FromEnvironment();
    if (store.Find(deck)) return {};
    // A folder of the decks folder that is no deck: why, rather than only that it is not one.
    std::string why;
    // A slash or a dot name would make the path below point elsewhere than at a direct subfolder,
    // so such values get the general refusal.
    const bool plainName = deck.find('/') == std::string::npos && deck != "." && deck != "..";
    if (plainName && std::filesystem::is_directory(store.DecksFolder() / deck) && !store.Prepare(store.DecksFolder() / deck, why))
        return "the deck " + deck + " cannot be played: " + why;
    return "there is no deck " + deck + "; the decks are " + DeckList();
}

std::string HeadlessChoices::CheckColor(const std::string& color) {
    const auto& colors = Constants::PLAYER_COLOR;
    // Case matters: "Red" passes, "red" is refused.
    if (std::find(colors.begin(), colors.end(), color) != colors.end()) return {};
    return "there is no colour " + color + "; the colours are " + ColorList();
}

}  // namespace felt
