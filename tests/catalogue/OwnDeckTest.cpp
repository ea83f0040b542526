/*
 * These tests drive a player's own deck from a plain folder of pictures to a stored deck and back.
 * A test builds a folder below a temporary root, hands it to the store through Add or List, and
 * then reads both the returned deck and what lies on disk. The digest tests come first because a
 * deck's hash is its identity: the store looks decks up by it, and card ids and image paths
 * contain it. Refusals are checked two ways, by the words of the error and by the absence of
 * anything left in the decks folder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/DeckFolder.h"
#include "catalogue/OwnDeck.h"
#include "catalogue/OwnDeckStore.h"
#include "platform/resources/CardPictureCopies.h"
#include "platform/resources/Sha256.h"
#include "support/DeckFolderMaker.h"

namespace felt {
namespace {

namespace fs = std::filesystem;
using test::DeckFolderMaker;

TEST(Sha256Test, GivesTheKnownDigests) {
    EXPECT_EQ(Sha256::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message is 56 bytes long, so the padding byte and the 8-byte length no longer fit into
    // its 64-byte block and the digest needs a second one.
    EXPECT_EQ(Sha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    Sha256 pieces;  // the same bytes added in pieces that cross the blocks
    const std::string million(1000000, 'a');
    // 997 is no multiple of the 64-byte block (15 * 64 + 37), so the pieces end at shifting places
    // inside a block. After 1003 full pieces 9 bytes remain, and substr shortens the last piece to
    // them.
    for (std::size_t at = 0; at < million.size(); at += 997) pieces.Add(std::string_view(million).substr(at, 997));
    EXPECT_EQ(pieces.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Each test makes its own Store, so decks from one test cannot show up in another. The order of
// the members matters: store is built from maker.Root(), so maker has to be declared first.
struct Store {
    DeckFolderMaker maker;
    OwnDeckStore store{maker.Root() / "data" / "felt" / "decks", maker.Root() / "cache" / "felt" / "decks"};

    // Everything below the decks folder, hidden work folders included.
    std::size_t Entries() const {
        std::error_code none;
        // The folder may not exist before a first deck is added, and directory_iterator would
        // throw on a missing one, so that case counts as no entries.
        if (!fs::exists(store.DecksFolder())) return 0;
        // The iterator does not descend: a deck counts as one entry however many files it holds,
        // and a leftover work folder beside it would count as another.
        return std::size_t(std::distance(fs::directory_iterator(store.DecksFolder()), fs::directory_iterator()));
    }
};

// The result is null when the file is missing or does not decode. Otherwise the caller owns the
// surface and has to free it.
SDL_Surface* Load(const fs::path& file) { return IMG_Load(file.c_str()); }

TEST(OwnDeckStoreTest, AddsAFolderWithNamesFromItsFilesAndTheThreeCopiesOfEachPicture) {
    Store s;
    const fs::path folder = s.maker.Folder("Roses");
    // The three sources differ in size and format but share the shape 5:7, and all have to come
    // out at the exact size of each copy.
    DeckFolderMaker::Picture(folder / "back.jpg", 300, 420, 0x800000);
    DeckFolderMaker::Picture(folder / "queen_of_roses.png", 1000, 1400, 0xff0000);
    DeckFolderMaker::Picture(folder / "king_of_roses.jpeg", 100, 140, 0x00ff00);
    DeckFolderMaker::Text(folder / "notes.md", "not a picture, not a card");
    std::string error;
    const std::optional<OwnDeck> deck = s.store.Add(folder, error);
    ASSERT_TRUE(deck) << error;
    ASSERT_EQ(deck->cards.size(), 2u);
    // Without a deck.txt the name is made from the file name: the extension goes, underscores
    // become spaces and the first letter is raised. The king comes first although the queen was
    // written first, so the order does not follow creation.
    EXPECT_EQ(deck->cards[0].name, "King of roses");
    EXPECT_EQ(deck->cards[1].name, "Queen of roses");
    EXPECT_EQ(deck->cards[1].copies, 1);
    EXPECT_EQ(deck->name_en, "Roses");  // the folder's name
    const fs::path added = s.store.DecksFolder() / "Roses";
    for (const CardPictureCopies::Copy& copy : CardPictureCopies::kCopies) {
        // The stems are joined with .png below because the copies are PNG files even where the
        // source was a .jpg or .jpeg.
        for (const std::string stem : {"back", "queen_of_roses", "king_of_roses"}) {
            SDL_Surface* picture = Load(added / std::string(copy.folder) / (stem + ".png"));
            // This has to be an ASSERT, since the lines after it read through the pointer.
            ASSERT_NE(picture, nullptr) << copy.folder << "/" << stem;
            EXPECT_EQ(picture->w, copy.width);
            EXPECT_EQ(picture->h, copy.height);
            SDL_FreeSurface(picture);
        }
    }
    const auto listed = s.store.List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].folderName, "Roses");
    EXPECT_EQ(listed[0].deck.Hash(), deck->Hash());
    EXPECT_EQ(s.store.FolderOf(deck->Hash()), added);
    // One entry means that the work folder used while adding is gone and only the finished deck
    // remains.
    EXPECT_EQ(s.Entries(), 1u);

    // The same name twice is refused, and the first one stays as it was.
    EXPECT_FALSE(s.store.Add(folder, error));
    // The error string is reused from the successful Add, so the text is checked as well as the
    // refusal.
    EXPECT_NE(error.find("already there"), std::string::npos) << error;
    EXPECT_EQ(s.Entries(), 1u);
}

TEST(OwnDeckStoreTest, DeckTextNamesTheDeckAndGivesEachCardItsNameAndCopies) {
    Store s;
    const fs::path folder = s.maker.Deck("home", 3);
    DeckFolderMaker::Text(folder / "deck.txt",
                          "# Grandma's game\n"
                          "name = Family deck\nname.fr = Jeu de famille\n"
                          "description = Our own cards\n\n"
                          "card = card_2.png | The owl | 3\n"
                          "card = card_0.png | The cat | 0\n");
    std::string error;
    const std::optional<OwnDeck> deck = s.store.Add(folder, error);
    ASSERT_TRUE(deck) << error;
    EXPECT_EQ(deck->name_fr, "Jeu de famille");
    EXPECT_EQ(deck->description_fr, "Our own cards");  // no French text: the English one
    ASSERT_EQ(deck->cards.size(), 2u);  // card_1 has no line, so is no card
    // The cards follow the lines of deck.txt, not the file names: card_2 is listed first and so
    // becomes card 0.
    EXPECT_EQ(deck->cards[0].name, "The owl");
    EXPECT_EQ(deck->cards[0].copies, 3);
    EXPECT_EQ(deck->cards[1].copies, 0);
    const DeckDefinition definition = deck->Definition();
    // The size counts copies, not different cards: 3 owls + 0 cats = 3. A card with 0 copies stays
    // in the list but adds nothing to the game.
    EXPECT_EQ(definition.GetSize(), 3);
    EXPECT_EQ(definition.id, "own_" + deck->Hash());
    // Image paths carry the deck's hash instead of its folder name, and leave out the extension.
    EXPECT_EQ(definition.cardDefinitions[0].front_image_path, "Own/" + deck->Hash() + "/card_2");
    EXPECT_EQ(definition.cardDefinitions[0].back_image_path, "Own/" + deck->Hash() + "/back");
}

// One way to spoil a folder and the refusal it must bring. make is a plain function pointer, so
// the lambdas in the table cannot capture anything and get all they need as arguments.
struct BadFolder {
    const char* what;
    void (*make)(const DeckFolderMaker&, const fs::path& folder);
    const char* message;  // a part of the one line the player is told
};

// The picture must stay within the 4 MB limit for one file, or that refusal could come before the
// one for the whole deck.
void Noise4MB(const fs::path& file) { DeckFolderMaker::Picture(file, 1000, 1000, 0, true); }

// Apart from the row without a back, each row writes a valid back.png, so that the fault under
// test is the one reported.
const BadFolder kBadFolders[] = {
    {"too many cards",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         // The loop includes 200, so it makes c0 to c200: 201 cards, one more than allowed.
         for (int i = 0; i <= 200; ++i) fs::copy_file(f / "back.png", f / ("c" + std::to_string(i) + ".png"));
     },
     "more than 200"},
    {"a picture too large a side",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         // One pixel over the limit on one side only; the other side is tiny, so neither the area
         // nor the file size can be the cause.
         DeckFolderMaker::Picture(f / "wide.png", 2049, 4);
     },
     "wide.png: 2049x4 px, larger than 2048 px"},
    {"a header that claims a huge picture",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         std::vector<char> bytes(64, 0);
         // A PNG signature, then the start of an IHDR chunk whose width and height are both 00 01
         // 00 00, big-endian for 65536. Decoded at 4 bytes a pixel that would take 16 GiB, so the
         // refusal has to come from the header, before any memory is taken for pixels.
         const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                         0, 1, 0, 0, 0, 1, 0, 0};
         std::copy(std::begin(header), std::end(header), bytes.begin());
         // Binary mode keeps the \r and \n of the signature unchanged, and the temporary stream
         // closes at the end of the statement, so the bytes are on disk before the store reads
         // them.
         std::ofstream(f / "bomb.png", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
     },
     "bomb.png: 65536x65536 px"},
    {"a file over 4 MB",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         // 1400 px is well within the 2048 px limit, which leaves the weight of the file as the
         // only fault.
         DeckFolderMaker::Picture(f / "heavy.png", 1400, 1400, 0, true);
     },
     "heavy.png: larger than 4 MB"},
    {"a deck over 64 MB",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         Noise4MB(f / "n0.png");
         // With n0 this makes 22 files. To pass 64 MB together they need about 2.9 MB each, which
         // still fits the limit for a single file.
         for (int i = 1; i < 22; ++i) fs::copy_file(f / "n0.png", f / ("n" + std::to_string(i) + ".png"));
     },
     "64 MB"},
    {"not a picture",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         // The extension is right and the content is not, so a check of the file name alone would
         // let this through.
         DeckFolderMaker::Text(f / "fake.png", "hello, I am text");
     },
     "fake.png: not a PNG or JPEG picture"},
    {"a picture cut short",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(f / "cut.png", 64, 64, 0, true);
         // The signature and the IHDR chunk take the first 33 bytes and survive the cut, so type
         // and size still read well and only decoding can find the damage.
         fs::resize_file(f / "cut.png", 60);
     },
     "cut.png: the picture cannot be decoded"},
    {"a link out of the folder",
     [](const DeckFolderMaker& maker, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(maker.Folder("elsewhere") / "secret.png", 8, 8);
         // The link itself lies inside the folder under a fitting name; only following it shows
         // that the picture is elsewhere.
         fs::create_symlink(maker.Root() / "elsewhere" / "secret.png", f / "secret.png");
     },
     "secret.png: leads out of the deck's folder"},
    {"a card line that climbs out",
     [](const DeckFolderMaker& maker, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(maker.Folder("elsewhere") / "secret.png", 8, 8);
         // Here the path is in the text rather than in a link, and it is refused as a file name,
         // although a real picture lies at the place it names.
         DeckFolderMaker::Text(f / "deck.txt", "card = ../elsewhere/secret.png | Secret | 1\n");
     },
     "deck.txt line 1: \"../elsewhere/secret.png\" is not a picture file"},
    {"a deck.txt line without =",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(f / "a.png", 8, 8);
         DeckFolderMaker::Text(f / "deck.txt", "name = Mine\njust words\n");
     },
     "deck.txt line 2: expected key = value"},
    {"a deck.txt card of two parts",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(f / "a.png", 8, 8);
         DeckFolderMaker::Text(f / "deck.txt", "card = a.png | 2\n");
     },
     "deck.txt line 1: expected card = FILE | NAME | COPIES"},
    {"a deck.txt card of no number",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(f / "a.png", 8, 8);
         DeckFolderMaker::Text(f / "deck.txt", "card = a.png | Ace | two\n");
     },
     "COPIES must be a number, not \"two\""},
    {"a deck.txt key nobody knows",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         DeckFolderMaker::Picture(f / "a.png", 8, 8);
         DeckFolderMaker::Text(f / "deck.txt", "colour = red\n");
     },
     "deck.txt line 1: unknown key \"colour\""},
    {"a card that is not there",
     [](const DeckFolderMaker&, const fs::path& f) {
         DeckFolderMaker::Picture(f / "back.png", 8, 8);
         // A listed file that does not exist is refused with the same words as a link that leaves
         // the folder.
         DeckFolderMaker::Text(f / "deck.txt", "card = gone.png | Gone | 1\n");
     },
     "gone.png: leads out of the deck's folder"},
    {"no back",
     [](const DeckFolderMaker&, const fs::path& f) { DeckFolderMaker::Picture(f / "a.png", 8, 8); },
     "back.png: missing"},
    {"no card",
     [](const DeckFolderMaker&, const fs::path& f) { DeckFolderMaker::Picture(f / "back.png", 8, 8); },
     "the deck holds no card"},
};

TEST(OwnDeckStoreTest, RefusesABadFolderWithALineNamingTheFileAndKeepsNothing) {
    for (const BadFolder& bad : kBadFolders) {
        SCOPED_TRACE(bad.what);
        // A fresh store for each row keeps the count of entries below from seeing what an earlier
        // row left.
        Store s;
        const fs::path folder = s.maker.Folder("bad");
        bad.make(s.maker, folder);
        std::string error;
        EXPECT_FALSE(s.store.Add(folder, error));
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
        // The player is shown a single line, so the message must not contain a line break.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(s.Entries(), 0u);
    }
}

TEST(OwnDeckStoreTest, AFolderPutIntoTheDecksFolderByHandIsPreparedOnceAndABadOneLeftOut) {
    Store s;
    fs::create_directories(s.store.DecksFolder());
    // The path is relative to the maker's root and matches the decks folder given to the store, so
    // the deck lands there without passing through Add.
    const fs::path good = s.maker.Deck("data/felt/decks/By_hand", 2);
    const fs::path bad = s.maker.Folder("data/felt/decks/Broken");
    DeckFolderMaker::Picture(bad / "a.png", 8, 8);  // no back
    // List does the preparing: it writes the picture copies and the manifest for By_hand, and
    // skips Broken without failing as a whole.
    const auto listed = s.store.List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].folderName, "By_hand");
    EXPECT_EQ(listed[0].deck.name_en, "By hand");
    EXPECT_TRUE(fs::is_regular_file(good / "Cards@2x" / "card_1.png"));
    EXPECT_TRUE(fs::is_regular_file(good / std::string(OwnDeckStore::kManifest)));
    EXPECT_FALSE(fs::exists(bad / std::string(OwnDeckStore::kManifest)));
    std::string error;
    // List gives no reason for leaving a folder out; calling Prepare on it directly does.
    EXPECT_FALSE(s.store.Prepare(bad, error));
    EXPECT_NE(error.find("back.png: missing"), std::string::npos) << error;
    // Listed again, the prepared folder is read from its manifest.
    const auto before = fs::last_write_time(good / std::string(OwnDeckStore::kManifest));
    ASSERT_EQ(s.store.List().size(), 1u);
    // An unchanged write time shows that the second List did not write the manifest again.
    EXPECT_EQ(fs::last_write_time(good / std::string(OwnDeckStore::kManifest)), before);
}

TEST(OwnDeckTest, AManifestReadsBackAsTheDeckAndATamperedOneIsRefused) {
    Store s;
    std::string error;
    const std::optional<OwnDeck> deck = s.store.Add(s.maker.Deck("d", 4), error);
    ASSERT_TRUE(deck) << error;
    const std::string manifest = deck->Manifest();
    const std::optional<OwnDeck> read = OwnDeck::FromManifest(manifest, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Hash(), deck->Hash());

    // The text is taken by value, so each case spoils its own copy and the good manifest stays
    // usable for the next one.
    const auto refused = [&](std::string text, const char* message) {
        SCOPED_TRACE(message);
        EXPECT_FALSE(OwnDeck::FromManifest(text, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    };
    std::string climbing = manifest;
    // Both names are 10 characters long, so only the path changes and the rest of the line keeps
    // its place.
    climbing.replace(climbing.find("card_0.png"), 10, "../x/a.png");
    refused(climbing, "a broken card");
    std::string heavy = manifest;
    // "card_1.png | " is 13 characters long, so this is where the file's size in bytes begins; it
    // runs up to the next space.
    const auto size = heavy.find("card_1.png | ") + 13;
    heavy.replace(size, heavy.find(' ', size) - size, "99999999");
    refused(heavy, "larger than 4 MB");
    // Repeats the manifest from its first card on, so the same file names occur twice.
    refused(manifest + "card = " + manifest.substr(manifest.find("card_0.png")), "same name");
    std::string spaced = manifest;
    // Offset 6 is just behind the "=", which makes two spaces there. The meaning is the same, but
    // a deck may have only one spelling, so the text is refused.
    spaced.insert(spaced.find("name = ") + 6, " ");
    refused(spaced, "its one form");
    refused("felt-deck 1\nname = x\n", "no back");
}

}  // namespace
}  // namespace felt
