// A folder of pictures read as an own deck, with every check a deck is held to: a back.png (or
// .jpg), one PNG or JPEG per card, an optional deck.txt (name, name.fr, description,
// description.fr, `card = FILE | NAME | COPIES`); without card lines every other picture is a card
// of one copy named after its file. A picture must decode, be at most 2048 px a side and 4 MB,
// the deck at most 200 cards and 64 MB, and no file may lead out of the folder (no "..", no link
// to elsewhere). The first broken rule is told in one line that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/OwnDeck.h"

namespace felt {

class DeckFolder {
  public:
    // The deck the folder holds, with the bytes of each of its files by name; none with `error`.
    struct Contents {
        OwnDeck deck;
        std::map<std::string, std::vector<std::uint8_t>> files;
    };
    static std::optional<Contents> Read(const std::filesystem::path& folder, std::string& error);

    // Whether the bytes are a picture within the limits; the reason when not.
    static std::string CheckPicture(const std::string& name, const std::vector<std::uint8_t>& bytes);
};

}  // namespace felt
