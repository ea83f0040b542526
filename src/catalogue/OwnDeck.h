// An own deck: a deck a player made from a folder of pictures. It holds what a phone needs to
// play it and to fetch it from the host: the deck's texts, a back picture and up to 200 card
// pictures, each file with its size and SHA-256 digest, and the default copies of each card. Its
// manifest is the one text that says all of it; the deck is named on the network by the digest of
// that text, so two phones holding the same digest hold the same pictures. A manifest that comes
// from the network is read with every limit a folder is checked against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DeckDefinition.h"

namespace felt {

class OwnDeck {
  public:
    struct File {
        std::string name;  // a file of the deck's folder: one plain name, no folder
        std::uint64_t size = 0;
        std::string hash;
        // The file name without its extension: the card's id and its pictures' name.
        std::string Stem() const;
    };
    struct Card {
        File picture;
        std::string name;
        std::int32_t copies = 1;
    };

    // The limits every deck is held to, as the deck builder's card limit and a phone's memory
    // set them.
    static constexpr std::size_t kMaxCards = 200;
    static constexpr int kMaxPictureSide = 2048;
    static constexpr std::uint64_t kMaxFileBytes = 4ull * 1024 * 1024;
    static constexpr std::uint64_t kMaxDeckBytes = 64ull * 1024 * 1024;
    static constexpr std::size_t kMaxTextLength = 200;
    // The deck definition id of an own deck: this prefix and the deck's digest.
    static constexpr std::string_view kIdPrefix = "own_";
    // The folder below the card picture roots that an own deck's pictures live in, followed by its digest.
    static constexpr std::string_view kPictureFolder = "Own";

    std::string name_en;
    std::string name_fr;
    std::string description_en;
    std::string description_fr;
    File back;
    std::vector<Card> cards;

    std::string Manifest() const;
    // The digest of the manifest.
    std::string Hash() const;
    std::string DefinitionId() const;
    // Bytes of every file the deck holds, the back included.
    std::uint64_t TotalBytes() const;
    // The files in the order they are sent: the back, then the cards.
    std::vector<const File*> Files() const;
    // The deck as the catalogue lists it, its pictures under Own/<digest>/.
    DeckDefinition Definition() const;

    // A manifest read back; none, with `error`, for one that breaks a rule of the format or a limit.
    static std::optional<OwnDeck> FromManifest(std::string_view text, std::string& error);
    // Whether `name` may name a picture file of a deck: one plain name of letters, digits, spaces,
    // '_', '-' and '.', not starting with a dot, ending in .png, .jpg or .jpeg.
    static bool IsPictureName(std::string_view name);
    // "queen_of_roses.png" -> "Queen of roses".
    static std::string NameFromFile(std::string_view file);
    // The digest of a deck definition id of an own deck; empty for any other id.
    static std::string HashOfId(std::string_view deckDefinitionId);
    // Limits that every deck, read from a folder or a manifest, is checked against; empty when all hold.
    std::string BrokenLimit() const;
};

}  // namespace felt
