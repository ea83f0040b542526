/*
 * Reads a folder of card pictures into an own deck together with the bytes of its files, or gives
 * up at the first problem with a message for the player. Read finds the back picture, lets
 * deck.txt set the texts and cards, and takes every other picture as a card when deck.txt lists
 * none. It then adds up the sizes on disk, loads and checks the pictures, and fills in each one's
 * size and hash. Each file is opened through ReadFile, which keeps to the resolved folder, so Read
 * must resolve the folder before anything else.
 */
#include "catalogue/DeckFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "catalogue/DeckText.h"
#include "platform/resources/CardPictureCopies.h"
#include "platform/resources/Sha256.h"

namespace felt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDeckText = "deck.txt";
constexpr std::uint64_t kMaxDeckTextBytes = 64 * 1024;

// canonical follows symbolic links and "..", so a link that points elsewhere shows its real place.
// The paths are compared part by part, not as text: /decks/cats2/a.png is not inside /decks/cats.
// `folder` must already be canonical itself, or nothing would match.
bool Inside(const fs::path& folder, const fs::path& file) {
    std::error_code failed;
    const fs::path real = fs::canonical(file, failed);
    if (failed) return false;
    const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    return end == folder.end();
}

// The file `name` of the folder, read whole once it is known to stay inside and be small enough.
bool ReadFile(const fs::path& folder, const std::string& name, std::uint64_t limit, std::vector<std::uint8_t>& bytes,
              std::string& error) {
    const fs::path file = folder / name;
    std::error_code failed;
    if (!Inside(folder, file)) {
        error = name + ": leads out of the deck's folder";
        return false;
    }
    if (!fs::is_regular_file(file, failed)) {
        error = name + ": not a file";
        return false;
    }
    // The size is asked for before the file is opened, so one over the limit is never loaded into
    // memory.
    const std::uint64_t size = fs::file_size(file, failed);
    if (failed || size > limit) {
        error = name + (limit == OwnDeck::kMaxFileBytes ? ": larger than 4 MB" : ": too large");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = name + ": cannot be read";
        return false;
    }
    return true;
}

// The first name found wins, so back.png is used even when back.jpg is there too. symlink_status
// looks at the link and not at its target, so a broken link counts as present and is then refused
// by ReadFile.
std::optional<std::string> FindBack(const fs::path& folder) {
    for (const char* name : {"back.png", "back.jpg", "back.jpeg"})
        if (fs::exists(fs::symlink_status(folder / name))) return name;
    return std::nullopt;
}

// The pictures of the folder but the back, in name order, as the cards of a deck without card lines.
std::vector<std::string> Pictures(const fs::path& folder, const std::string& back) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != back && OwnDeck::IsPictureName(name)) names.push_back(name);
    }
    // A directory is listed in no fixed order, so sorting gives the same deck on every system.
    // Names compare character by character: "card10.png" comes before "card2.png".
    std::sort(names.begin(), names.end());
    return names;
}

// A folder without deck.txt is no error: the deck and the cards stay as they are, and Read fills
// the gaps. When a text key is repeated, the last line wins, while each card line adds a card.
bool ApplyDeckText(const fs::path& folder, OwnDeck& deck, std::vector<OwnDeck::Card>& cards, std::string& error) {
    if (!fs::exists(fs::symlink_status(folder / kDeckText))) return true;
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(folder, std::string(kDeckText), kMaxDeckTextBytes, bytes, error)) return false;
    std::vector<DeckText::Line> lines;
    if (!DeckText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), lines, error)) {
        error = "deck.txt " + error;
        return false;
    }
    for (const DeckText::Line& line : lines) {
        const std::string where = "deck.txt line " + std::to_string(line.number) + ": ";
        if (line.key == "name") deck.name_en = line.value;
        else if (line.key == "name.fr") deck.name_fr = line.value;
        else if (line.key == "description") deck.description_en = line.value;
        else if (line.key == "description.fr") deck.description_fr = line.value;
        else if (line.key == "card") {
            const std::vector<std::string> parts = DeckText::Split(line.value);
            OwnDeck::Card card;
            if (parts.size() != 3) {
                error = where + "expected card = FILE | NAME | COPIES";
                return false;
            }
            card.picture.name = parts[0];
            card.name = parts[1];
            if (!OwnDeck::IsPictureName(card.picture.name)) {
                error = where + "\"" + card.picture.name + "\" is not a picture file of the folder (.png, .jpg)";
                return false;
            }
            try {
                // stoi would read "2x" as 2. It takes 1 of the 2 characters, so the throw sends it
                // to the same message as text without digits or a number too large for an int.
                std::size_t used = 0;
                card.copies = std::stoi(parts[2], &used);
                if (used != parts[2].size()) throw std::invalid_argument(parts[2]);
            } catch (const std::exception&) {
                error = where + "COPIES must be a number, not \"" + parts[2] + "\"";
                return false;
            }
            cards.push_back(std::move(card));
            // Checked after every card, so a long list stops at the first card too many.
            if (cards.size() > OwnDeck::kMaxCards) {
                error = where + "more than 200 cards";
                return false;
            }
        } else {
            error = where + "unknown key \"" + line.key + "\"";
            return false;
        }
    }
    return true;
}

}  // namespace

// Returns an empty string for a picture that may be used, otherwise the message. A side of exactly
// 2048 pixels passes and 2049 does not.
std::string DeckFolder::CheckPicture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto size = CardPictureCopies::Measure(bytes);
    if (!size || size->width <= 0 || size->height <= 0) return name + ": not a PNG or JPEG picture";
    if (size->width > OwnDeck::kMaxPictureSide || size->height > OwnDeck::kMaxPictureSide)
        return name + ": " + std::to_string(size->width) + "x" + std::to_string(size->height) +
               " px, larger than 2048 px a side";
    return {};
}

std::optional<DeckFolder::Contents> DeckFolder::Read(const fs::path& given, std::string& error) {
    std::error_code failed;
    const fs::path folder = fs::canonical(given, failed);
    if (failed || !fs::is_directory(folder)) {
        error = given.string() + ": not a folder";
        return std::nullopt;
    }
    Contents contents;
    OwnDeck& deck = contents.deck;
    const std::optional<std::string> back = FindBack(folder);
    if (!back) {
        error = (folder / "back.png").string() + ": missing (the back of the cards, or back.jpg)";
        return std::nullopt;
    }
    std::vector<OwnDeck::Card> cards;
    if (!ApplyDeckText(folder, deck, cards, error)) return std::nullopt;
    // Also reached when deck.txt holds only texts. Each picture becomes one card with a single
    // copy, named after its file; the size 0 and the empty hash are filled in once the file is
    // read.
    if (cards.empty()) {
        for (const std::string& name : Pictures(folder, *back)) {
            cards.push_back({{name, 0, {}}, OwnDeck::NameFromFile(name), 1});
            if (cards.size() > OwnDeck::kMaxCards) {
                error = folder.string() + ": more than 200 card pictures";
                return std::nullopt;
            }
        }
    }
    const std::string folderName = folder.filename().string();
    // The English name is settled first because the French one falls back to it; the other way
    // round, both could stay empty.
    if (deck.name_en.empty()) deck.name_en = OwnDeck::NameFromFile(folderName);
    if (deck.name_fr.empty()) deck.name_fr = deck.name_en;
    if (deck.description_fr.empty()) deck.description_fr = deck.description_en;
    deck.back.name = *back;
    deck.cards = std::move(cards);
    // The sizes first, so that a deck far too heavy is refused before any of it is read.
    std::uint64_t total = 0;
    for (const OwnDeck::File* file : deck.Files()) {
        total += fs::file_size(folder / file->name, failed);
        if (!failed && total > OwnDeck::kMaxDeckBytes) {
            error = file->name + ": the deck's pictures pass 64 MB";
            return std::nullopt;
        }
    }
    // Starts again from zero: the first pass added sizes reported by the file system, this one
    // adds the bytes really read, which may differ if a file changed in between.
    total = 0;
    // The list holds pointers into the deck, since the loop writes each size and hash back through
    // them. The back comes first, then the cards in order.
    for (OwnDeck::File* file : [&] {
             std::vector<OwnDeck::File*> files = {&deck.back};
             for (OwnDeck::Card& card : deck.cards) files.push_back(&card.picture);
             return files;
         }()) {
        // The bytes are kept by file name, so a picture that several cards share is loaded and
        // checked once, and later cards find it filled.
        auto& bytes = contents.files[file->name];
        if (bytes.empty()) {
            if (!ReadFile(folder, file->name, OwnDeck::kMaxFileBytes, bytes, error)) return std::nullopt;
            if (std::string broken = CheckPicture(file->name, bytes); !broken.empty()) {
                error = broken;
                return std::nullopt;
            }
        }
        file->size = bytes.size();
        file->hash = Sha256::Of(bytes);
        total += file->size;
        if (total > OwnDeck::kMaxDeckBytes) {
            error = file->name + ": the deck's pictures pass 64 MB";
            return std::nullopt;
        }
    }
    // Comes last because by now the names, cards, sizes and hashes are all filled in; an empty
    // answer means that no limit is broken.
    if (std::string broken = deck.BrokenLimit(); !broken.empty()) {
        error = folder.string() + ": " + broken;
        return std::nullopt;
    }
    return contents;
}

}  // namespace felt
