// An own deck made in the test is added to the host's decks and played over loopback: the phones
// that join receive its pictures from the host, once, keep them in their caches, and a phone that
// holds them already is sent nothing. A host that sends what the deck does not hold is refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/OwnDeckStore.h"
#include "commands/Commands.h"
#include "panels/DeckProgressCover.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/resources/Sha256.h"
#include "registry/SceneManager.h"
#include "session/DeckTransfer.h"
#include "session/TableKeeper.h"
#include "support/DeckFolderMaker.h"
#include "support/MultiPhoneHarness.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

namespace fs = std::filesystem;
using test::DeckFolderMaker;
using test::MultiPhoneHarness;
using State = DeckTransfer::State;

// The host's decks and one cache per phone, below one temporary folder.
struct Decks {
    // Declared first because the host's store takes its paths from it, and members are initialised
    // in the order they are declared.
    DeckFolderMaker maker;
    // Numbers the phones' folders, phone0, phone1 and so on, so that no two stores made by Phone()
    // share a cache.
    int made = 0;
    std::shared_ptr<const OwnDeckStore> host =
        std::make_shared<OwnDeckStore>(maker.Root() / "host" / "decks", maker.Root() / "host" / "cache");
    OwnDeck deck;

    // Writes the pictures before adding the folder, so that the deck's manifest and digests
    // describe the files as they finally are.
    explicit Decks(int cards) {
        const fs::path folder = maker.Deck("Garden", cards);
        // Pictures that keep their weight, so that the deck takes many parts.
        for (int i = 0; i < cards; ++i)
            DeckFolderMaker::Picture(folder / ("card_" + std::to_string(i) + ".png"), 200, 280, 0, true);
        std::string error;
        // value() throws if the store refuses the deck, so a test never goes on with an empty one.
        deck = host->Add(folder, error).value();
    }

    std::shared_ptr<const OwnDeckStore> Phone() {
        const fs::path root = maker.Root() / ("phone" + std::to_string(made++));
        return std::make_shared<OwnDeckStore>(root / "decks", root / "cache");
    }

    // Makes the options of a room that plays this deck. The function kept in them refers to this
    // object and to `phones`, so both must outlive its use by the room. Stores are appended as
    // they are asked for: after Ann and Bob join, phones[0] is Ann's and phones[1] Bob's.
    MultiPhoneHarness::Options Table(std::vector<std::shared_ptr<const OwnDeckStore>>& phones) {
        MultiPhoneHarness::Options options;
        options.deckDefinitionId = deck.DefinitionId();
        options.decks = [this, &phones, first = true]() mutable {
            // The first store asked for is the host's; each later call makes a new one with an
            // empty cache.
            if (first) {
                first = false;
                return host;
            }
            phones.push_back(Phone());
            return phones.back();
        };
        return options;
    }
};

// Watches Ann's progress frame by frame until both phones are done, then compares what arrived
// with the deck. A second room reuses Ann's store to show that a filled cache needs no transfer.
TEST(OwnDeckTransferTest, TwoPhonesReceiveTheDeckOnceAndAPhoneThatHasItReceivesNothing) {
    Decks decks(6);
    std::vector<std::shared_ptr<const OwnDeckStore>> phones;
    MultiPhoneHarness room(decks.Table(phones));
    EXPECT_EQ(room.Host().Manager().deckBuilder->fullDeckSize, 6);
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    EXPECT_EQ(ann.Manager().deckBuilder->fullDeckSize, 6) << "the joining phone counts the announced cards";
    // Below any percentage, so the first one seen passes; after that the value may stay or grow,
    // but not fall.
    int percentSeen = -1;
    bool sawLine = false;
    ASSERT_TRUE(room.RunUntil([&] {
        const DeckTransfer& transfer = ann.Transfer();
        // Looks at the stretch strictly between 0 and 100, where the transfer is surely under way.
        if (transfer.GetState() == State::Receiving && transfer.Percent() > 0 && transfer.Percent() < 100) {
            EXPECT_GE(transfer.Percent(), percentSeen);
            percentSeen = transfer.Percent();
            const DeckProgressCover& cover = *ann.GetScene().Get<DeckProgressCover>();
            // The strip over the table shows the line of the phone's language.
            sawLine = sawLine || (cover.IsShown() && cover.Line() == transfer.StatusLine("English") &&
                                  cover.Line().starts_with("Receiving the deck… "));
            EXPECT_EQ(transfer.StatusLine("French"), "Réception du paquet… " + std::to_string(transfer.Percent()) + " %");
        }
        return transfer.GetState() == State::Done && bob.Transfer().GetState() == State::Done;
    }, 3000));
    EXPECT_TRUE(sawLine) << "the progress line was never shown";
    // What one full copy weighs: the manifest followed by the pictures, without the kind byte that
    // leads each message.
    const std::uint64_t whole = decks.deck.Manifest().size() + decks.deck.TotalBytes();
    // The deck must take more than six parts, or the transfer could end before a percentage in
    // between is seen.
    EXPECT_GT(whole, 6 * DeckTransfer::kPartBytes);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Equality, not a lower bound: each phone received exactly one copy.
        EXPECT_EQ(room.Client(i).Transfer().ReceivedBytes(), whole);
        const fs::path cached = phones[i]->CacheFolder() / decks.deck.Hash();
        EXPECT_EQ(phones[i]->FolderOf(decks.deck.Hash()), cached);
        for (const OwnDeck::File* file : decks.deck.Files()) {
            // Reads the pictures back from the cache, so this checks what was stored and not just
            // what arrived.
            EXPECT_EQ(Sha256::Of(OwnDeckStore::ReadDeckFile(cached, file->name)), file->hash);
            EXPECT_TRUE(fs::is_regular_file(cached / "Cards@0.5x" / (file->Stem() + ".png")));
        }
    }
    EXPECT_TRUE(room.Settle());
    EXPECT_FALSE(ann.GetScene().Get<DeckProgressCover>()->IsShown());
    EXPECT_EQ(room.Host().Transfer().PhonesBeingSent(), 0u);
    // The cards lie face down in the deck: every phone holds the pictures, none which card is which.
    for (const Card* card : ann.GetWorld().All<Card>()) {
        EXPECT_EQ(card->front_image_path.Get(), "");
        EXPECT_EQ(card->back_image_path.Get(), "Own/" + decks.deck.Hash() + "/back");
    }
    // Without this count the loop above would also pass on a table with no cards.
    EXPECT_EQ(ann.GetWorld().All<Card>().size(), 6u);

    // A phone whose cache holds the deck (Ann's phone, back with another player) asks for nothing.
    MultiPhoneHarness::Options again = decks.Table(phones);
    // Replaces the function made by Table, which would give the joining phone a new, empty cache.
    again.decks = [&, first = true]() mutable {
        if (first) {
            first = false;
            return decks.host;
        }
        return phones[0];
    };
    MultiPhoneHarness second(again);
    PhoneScene& carl = second.Join("Carl", "Blue");
    ASSERT_TRUE(second.RunUntil([&] { return carl.Transfer().GetState() == State::Done; }));
    // Zero means that not even the manifest was sent.
    EXPECT_EQ(carl.Transfer().ReceivedBytes(), 0u);
    EXPECT_TRUE(second.Settle());
    EXPECT_EQ(second.Host().Transfer().PhonesBeingSent(), 0u);
}

// Ann draws two of the four cards, the host is resumed from a captured table, and then she quits.
// The cards of her hand must be made again with the pictures of the own deck.
TEST(OwnDeckTransferTest, AResumedRoomMakesALeavingPlayersCardsAgainFromItsOwnDeck) {
    Decks decks(4);
    std::vector<std::shared_ptr<const OwnDeckStore>> phones;
    MultiPhoneHarness room(decks.Table(phones));
    PhoneScene& ann = room.Join("Ann", "Red");
    ASSERT_TRUE(room.Settle());
    Commands commands = *Commands::GetCommands(ann.GetScene());
    for (int i = 0; i < 2; ++i) {
        commands.CmdAddCardToHand(ann.Manager().GetDeck()->GetTopCard()->GetNetId(), commands.HandId(), 0);
        // The draw has to reach Ann's phone before the next round, or GetTopCard could name the
        // same card again.
        ASSERT_TRUE(room.Settle());
    }
    std::string error;
    ASSERT_TRUE(room.ResumeHost(room.Host().GetScene().Get<TableKeeper>()->Capture(), error)) << error;
    // The resumed host has to seat Ann again before she can leave it.
    ASSERT_TRUE(room.RunUntil([&] { return ann.Manager().LocalHand() != nullptr; }));
    ASSERT_TRUE(room.Settle());
    ann.Session().Stop();
    // One hand left is the host's own.
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().All<Hand>().size() == 1; }));
    ASSERT_TRUE(room.Settle());
    // Her two cards are on the board again, with their own deck's identities.
    EXPECT_EQ(room.Host().Manager().AllCards().size(), 4u);
    for (const Card* card : room.Host().Manager().AllCards())
        EXPECT_EQ(card->front_image_path.Get(), "Own/" + decks.deck.Hash() + "/" + card->cardDefinitionId.Get());
}

// A host that lies: it answers the phone's ask with bytes of its own making.
struct LyingHost {
    const char* what;
    // The parts the host sends after its Begin, given the true manifest and files.
    std::vector<std::vector<std::uint8_t>> (*parts)(const OwnDeck& deck, const std::vector<std::uint8_t>& all);
    // A piece of the reason the phone must give; the whole text may say more.
    const char* refusal;
    // The manifest the room announces and sends instead of the deck's own; none: the deck's.
    std::string (*manifest)(std::string) = nullptr;
};

// Builds the stream an honest host would send: the manifest, then each file in the order of
// Files(), with nothing between them.
std::vector<std::uint8_t> AllBytes(const OwnDeck& deck, const fs::path& folder) {
    const std::string manifest = deck.Manifest();
    std::vector<std::uint8_t> all(manifest.begin(), manifest.end());
    for (const OwnDeck::File* file : deck.Files()) {
        const std::vector<std::uint8_t> bytes = OwnDeckStore::ReadDeckFile(folder, file->name);
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

const LyingHost kLyingHosts[] = {
    {"a picture of other bytes",
     [](const OwnDeck&, const std::vector<std::uint8_t>& all) {
         std::vector<std::uint8_t> changed = all;
         // Counted from the end, so the byte lies in the last picture. The manifest and all
         // lengths stay true, which leaves the picture's digest to tell.
         changed[changed.size() - 100] ^= 0xff;
         return std::vector<std::vector<std::uint8_t>>{changed};
     },
     "does not match its digest"},
    {"more than the deck holds",
     [](const OwnDeck&, const std::vector<std::uint8_t>& all) {
         std::vector<std::uint8_t> longer = all;  // the last part carries ten bytes more
         // The added bytes are zeros after the last picture; everything before them is genuine.
         longer.resize(all.size() + 10);
         return std::vector<std::vector<std::uint8_t>>{longer};
     },
     "sent more than the deck holds"},
    {"a manifest of another deck",
     [](const OwnDeck&, const std::vector<std::uint8_t>& all) {
         std::vector<std::uint8_t> changed = all;
         // Changes one bit and no length, so the size sent in Begin still fits and the manifest's
         // digest is what differs.
         changed[15] ^= 0x01;  // a letter of the deck's name
         return std::vector<std::vector<std::uint8_t>>{changed};
     },
     "does not match the room's deck"},
    {"a deck beyond the limits, announced as it is",
     [](const OwnDeck&, const std::vector<std::uint8_t>&) { return std::vector<std::vector<std::uint8_t>>{}; },
     "larger than 4 MB",
     [](std::string manifest) {
         // 13 is the length of "card_1.png | ", so this is where the picture's size starts. The
         // digits up to the next space become 5000000, above the limit.
         const auto size = manifest.find("card_1.png | ") + 13;
         return manifest.replace(size, manifest.find(' ', size) - size, "5000000");
     }},
};

// Each lie gets a fresh deck, room and cache. The host's answer to bulk messages is replaced
// before Ann joins, so her request for the deck already meets the lying one.
TEST(OwnDeckTransferTest, APhoneRefusesAHostThatSendsWhatTheDeckDoesNotHoldAndKeepsNothing) {
    for (const LyingHost& lie : kLyingHosts) {
        SCOPED_TRACE(lie.what);
        Decks decks(3);
        std::vector<std::shared_ptr<const OwnDeckStore>> phones;
        MultiPhoneHarness::Options table = decks.Table(phones);
        const std::string manifest = lie.manifest ? lie.manifest(decks.deck.Manifest()) : decks.deck.Manifest();
        if (lie.manifest) {
            // The id is the digest of the altered manifest, so that announcement and manifest
            // agree. Otherwise the phone would refuse the mismatch and the size limit would go
            // untested.
            table.deckDefinitionId = "own_" + Sha256::Of(manifest);
            // The host's store has no deck under this id, so the three cards are counted out here.
            table.cardsCount = {1, 1, 1};
        }
        MultiPhoneHarness room(table);
        NetworkSession& host = room.Host().Session();
        std::vector<std::uint8_t> all = AllBytes(decks.deck, decks.host->DecksFolder() / "Garden");
        std::vector<std::vector<std::uint8_t>> parts = lie.parts(decks.deck, all);
        // The altered manifest is sent alone; the phone has to refuse it before any picture comes.
        if (lie.manifest) parts = {std::vector<std::uint8_t>(manifest.begin(), manifest.end())};
        host.onBulk = [&](ConnectionId from, Reader&) {
            Writer begin;
            begin.WriteByte(std::uint8_t(DeckTransfer::Kind::Begin));
            // Tells the phone where the manifest ends and the pictures begin in the stream that
            // follows.
            begin.WritePackedUInt64(manifest.size());
            host.SendBulk(from, begin);
            for (const std::vector<std::uint8_t>& bytes : parts) {
                // Cuts the stream as a transfer does: two and a half parts' worth of bytes goes
                // out as two full parts and a half one.
                for (std::size_t at = 0; at < bytes.size(); at += DeckTransfer::kPartBytes) {
                    Writer part;
                    part.WriteByte(std::uint8_t(DeckTransfer::Kind::Part));
                    part.WriteBytes(std::span(bytes).subspan(at, std::min(DeckTransfer::kPartBytes, bytes.size() - at)));
                    host.SendBulk(from, part);
                }
            }
        };
        PhoneScene& ann = room.Join("Ann", "Red");
        ASSERT_TRUE(room.RunUntil([&] { return ann.Transfer().GetState() == State::Refused; }, 600));
        EXPECT_NE(ann.Transfer().Refusal().find(lie.refusal), std::string::npos) << ann.Transfer().Refusal();
        // rfind from position 0 matches at the very start or not at all, so this tests how the
        // line begins.
        EXPECT_EQ(ann.Transfer().StatusLine("English").rfind("The deck was refused: ", 0), 0u);
        EXPECT_FALSE(phones[0]->FolderOf(decks.deck.Hash()));
        // Also covers the last lie, whose announced digest is not the one looked up above.
        EXPECT_FALSE(fs::exists(phones[0]->CacheFolder())) << "nothing of the deck is kept";
    }
}

}  // namespace
}  // namespace felt
