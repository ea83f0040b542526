/*
 * Turns a deck into its manifest and back, and derives the deck's identity from that text.
 * Manifest writes one fixed form and Hash digests it; both the definition id and the picture
 * folder come from that digest, so changing a text, a count or a file's details changes them too.
 * FromManifest goes the other way: it parses, applies BrokenLimit, then writes the deck again and
 * accepts only an exact match. No digest is stored, so each call works from the fields as they
 * are.
 */
#include "catalogue/OwnDeck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "catalogue/DeckText.h"
#include "platform/resources/Sha256.h"

namespace felt {

namespace {

constexpr std::string_view kHeader = "felt-deck 1";

// Only `text` is lowered, so `end` must be given in lower case; "QUEEN.PNG" then ends with ".png".
bool EndsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) return false;
    return true;
}

std::string FileLine(const OwnDeck::File& file) {
    return file.name + " | " + std::to_string(file.size) + " | " + file.hash;
}

// The whole text must be the number: "12a", an empty text and a value too large for Number all
// fail.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Takes three parts starting at `at`. The file may be partly filled when this returns false, so
// use it only on true.
bool ParseFile(const std::vector<std::string>& parts, std::size_t at, OwnDeck::File& file) {
    if (parts.size() < at + 3) return false;
    file.name = parts[at];
    file.hash = parts[at + 2];
    return OwnDeck::IsPictureName(file.name) && ParseNumber(parts[at + 1], file.size) && Sha256::IsDigest(file.hash);
}

}  // namespace

// Cuts at the last dot only: "a.b.png" gives "a.b".
std::string OwnDeck::File::Stem() const {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The order and spacing are the format itself: changing them gives every deck another digest, and
// FromManifest then refuses manifests in the former layout.
std::string OwnDeck::Manifest() const {
    std::string text = std::string(kHeader) + "\n";
    text += "name = " + name_en + "\n";
    text += "name.fr = " + name_fr + "\n";
    text += "description = " + description_en + "\n";
    text += "description.fr = " + description_fr + "\n";
    text += "back = " + FileLine(back) + "\n";
    for (const Card& card : cards)
        text += "card = " + FileLine(card.picture) + " | " + card.name + " | " + std::to_string(card.copies) + "\n";
    return text;
}

std::string OwnDeck::Hash() const { return Sha256::Of(Manifest()); }

std::string OwnDeck::DefinitionId() const { return std::string(kIdPrefix) + Hash(); }

std::uint64_t OwnDeck::TotalBytes() const {
    std::uint64_t total = back.size;
    for (const Card& card : cards) total += card.picture.size;
    return total;
}

// The pointers lead into this deck, so they hold only while it lives and its card list is not
// changed.
std::vector<const OwnDeck::File*> OwnDeck::Files() const {
    std::vector<const File*> files = {&back};
    for (const Card& card : cards) files.push_back(&card.picture);
    return files;
}

// Cards and counts are filled side by side, so the same index means the same card in both. Picture
// paths carry no extension, and the one card name serves both languages.
DeckDefinition OwnDeck::Definition() const {
    const std::string folder = std::string(kPictureFolder) + "/" + Hash() + "/";
    std::vector<CardDefinition> definitions;
    std::vector<std::int32_t> counts;
    for (const Card& card : cards) {
        definitions.emplace_back(card.picture.Stem(), card.name, card.name, folder + card.picture.Stem(),
                                 folder + back.Stem());
        counts.push_back(card.copies);
    }
    return DeckDefinition(DefinitionId(), name_en, name_fr, description_en, description_fr, std::move(definitions),
                          std::move(counts));
}

// With no slash and no leading dot, a name cannot lead to another folder; with no '|', it cannot
// add a part to a manifest line. A leading space would be lost to Trim when read back.
bool OwnDeck::IsPictureName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.' || name.front() == ' ') return false;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
    return plain && (EndsWith(name, ".png") || EndsWith(name, ".jpg") || EndsWith(name, ".jpeg"));
}

std::string OwnDeck::NameFromFile(std::string_view file) {
    std::string name(file.substr(0, file.rfind('.')));
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The rest of the id is tested as well, so the prefix followed by something other than a digest
// gives an empty text.
std::string OwnDeck::HashOfId(std::string_view deckDefinitionId) {
    if (!deckDefinitionId.starts_with(kIdPrefix)) return {};
    const std::string_view hash = deckDefinitionId.substr(kIdPrefix.size());
    return Sha256::IsDigest(hash) ? std::string(hash) : std::string();
}

std::string OwnDeck::BrokenLimit() const {
    if (cards.empty()) return "the deck holds no card";
    if (cards.size() > kMaxCards)
        return "the deck holds " + std::to_string(cards.size()) + " cards, more than " + std::to_string(kMaxCards);
    std::set<std::string> stems;
    // Pictures are found by stem, so queen.png and queen.jpg would share one path. The back is in
    // the set too: beside back.png, no card may be back.jpg.
    for (const File* file : Files()) {
        if (file->size > kMaxFileBytes) return file->name + " is larger than 4 MB";
        if (!stems.insert(file->Stem()).second)
            return file->name + ": another card picture has the same name";
    }
    // Each size has passed its own limit by now and there are at most 201 files, so the sum cannot
    // wrap around.
    if (TotalBytes() > kMaxDeckBytes) return "the deck's pictures come to more than 64 MB";
    for (const Card& card : cards)
        if (card.copies < 0 || card.copies > std::int32_t(kMaxCards))
            return card.picture.name + ": copies must be 0 to " + std::to_string(kMaxCards);
    for (const std::string* text : {&name_en, &name_fr, &description_en, &description_fr})
        if (text->size() > kMaxTextLength) return "a text of the deck is longer than 200 characters";
    for (const Card& card : cards)
        if (card.name.empty() || card.name.size() > kMaxTextLength)
            return card.picture.name + ": a card name must be 1 to 200 characters";
    return {};
}

std::optional<OwnDeck> OwnDeck::FromManifest(std::string_view text, std::string& error) {
    if (!text.starts_with(std::string(kHeader) + "\n")) {
        error = "not a deck manifest";
        return std::nullopt;
    }
    OwnDeck deck;
    bool hasBack = false;
    std::vector<DeckText::Line> lines;
    // The header has no '=' and would fail in Parse, so it is cut off first; line numbers in
    // errors count from the line after it.
    if (!DeckText::Parse(text.substr(kHeader.size() + 1), lines, error)) return std::nullopt;
    for (const DeckText::Line& line : lines) {
        const auto fail = [&](const std::string& why) {
            error = "manifest line " + std::to_string(line.number) + ": " + why;
            return std::nullopt;
        };
        if (line.key == "name") deck.name_en = line.value;
        else if (line.key == "name.fr") deck.name_fr = line.value;
        else if (line.key == "description") deck.description_en = line.value;
        else if (line.key == "description.fr") deck.description_fr = line.value;
        else if (line.key == "back") {
            if (!ParseFile(DeckText::Split(line.value), 0, deck.back)) return fail("a broken back");
            hasBack = true;
        } else if (line.key == "card") {
            const std::vector<std::string> parts = DeckText::Split(line.value);
            Card card;
            // Five parts: file name, size, digest, card name, copies.
            if (parts.size() != 5 || !ParseFile(parts, 0, card.picture) || !ParseNumber(parts[4], card.copies))
                return fail("a broken card");
            card.name = parts[3];
            // Tested before adding, so an endless list stops at its 201st card and does not grow
            // until BrokenLimit runs.
            if (deck.cards.size() == kMaxCards) return fail("more than 200 cards");
            deck.cards.push_back(std::move(card));
        } else {
            return fail("unknown key \"" + line.key + "\"");
        }
    }
    if (!hasBack) {
        error = "the manifest names no back";
        return std::nullopt;
    }
    if (std::string broken = deck.BrokenLimit(); !broken.empty()) {
        error = broken;
        return std::nullopt;
    }
    // What is read must say exactly what was written, or the digest would name another text.
    if (deck.Manifest() != text) {
        // Blank lines, '#' lines, repeated or reordered keys and a count written "02" all parse,
        // but end here.
        error = "the manifest is not written in its one form";
        return std::nullopt;
    }
    return deck;
}

}  // namespace felt
