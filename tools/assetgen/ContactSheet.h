// One picture with every face of a deck, in the deck's order, and its back last, each labelled
// with the card's English name: the way a person checks a whole set at a glance.
#pragma once

#include <filesystem>
#include <string_view>

namespace felt {

class ContactSheet {
  public:
    // Throws std::invalid_argument for a deck id the catalogue does not hold.
    static void Write(const std::filesystem::path& file, std::string_view deckId, double scale);
};

}  // namespace felt
