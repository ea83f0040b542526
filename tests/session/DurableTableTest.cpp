// The host keeps its table on disk and a restarted host resumes the room from it: the file holds
// the whole table and refuses to be read when it is damaged, cut short or not ours; the phones
// waiting in their seat grace come back to exactly their hands, the deck keeps its order, and a
// phone is still told only what it may see.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/TableFile.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options Room() {
    MultiPhoneHarness::Options options;
    options.limits.peerTimeout = 2;
    options.limits.seatGrace = 30;
    return options;
}

Hand& OwnHand(PhoneScene& phone) { return *phone.Manager().LocalHand(); }
TableKeeper& Keeper(PhoneScene& phone) { return *phone.GetScene().Get<TableKeeper>(); }
bool Lost(PhoneScene& phone) { return phone.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }

std::vector<NetId> Walk(PhoneScene& phone, bool hasFirst, NetId first) {
    std::vector<NetId> cards;
    const Card* card = hasFirst ? phone.GetWorld().Find<Card>(first) : nullptr;
    while (card != nullptr && cards.size() < 300) {
        cards.push_back(card->GetNetId());
        card = card->hasNextCardId.Get() ? phone.GetWorld().Find<Card>(card->nextCardId.Get()) : nullptr;
    }
    return cards;
}

std::vector<NetId> HandOf(PhoneScene& phone, NetId handId) {
    const Hand* hand = phone.GetWorld().Find<Hand>(handId);
    return hand ? Walk(phone, hand->hasFirstCardId.Get(), hand->firstCardId.Get()) : std::vector<NetId>{};
}

std::vector<std::string> DeckOrder(PhoneScene& phone) {
    const Deck* deck = phone.Manager().GetDeck();
    std::vector<std::string> order;
    for (NetId id : Walk(phone, deck->hasFirstCardId.Get(), deck->firstCardId.Get()))
        order.push_back(phone.GetWorld().Find<Card>(id)->cardDefinitionId.Get());
    return order;
}

bool HistoryHas(PhoneScene& phone, const std::string& text) {
    const auto& lines = phone.GetScene().Get<HistoryManager>()->history;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Every object's whole state, by id and kind.
std::vector<std::string> Everything(PhoneScene& phone) {
    std::vector<std::string> all;
    World& world = phone.GetWorld();
    for (NetId id : world.Ids()) {
        Writer state;
        world.FindObject(id)->WriteWhole(state);
        all.push_back(std::to_string(id) + std::string(world.TemplateOf(id)) + ":" +
                      std::string(state.Data().begin(), state.Data().end()));
    }
    return all;
}

std::filesystem::path TemporaryFile(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("felt-durable-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder / "room.felt-room";
}

void Deal(MultiPhoneHarness& room, PhoneScene& phone, int count) {
    Commands commands = *Commands::GetCommands(phone.GetScene());
    for (int i = 0; i < count; ++i) {
        commands.CmdAddCardToHand(phone.Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHand(phone).GetNetId(), 0);
        ASSERT_TRUE(room.Settle());
    }
}

struct DurableTable : ::testing::Test {
    MultiPhoneHarness room{Room()};
    std::vector<PhoneScene*> phones;

    void Seat(int count) {
        const char* colours[] = {"Red", "Green", "Blue", "Pink", "Yellow"};
        for (int i = 0; i < count; ++i)
            phones.push_back(&room.Join("P" + std::to_string(i), colours[i % 5], i % 2 ? "French" : "English"));
        ASSERT_TRUE(room.Settle());
        for (int i = 0; i < count; ++i) Deal(room, *phones[i], i + 1);
        Deal(room, room.Host(), 2);
    }
};

// A host killed in the middle of a game comes back from its last save: five phones in their seat
// grace find it on the same port and sit down to exactly the cards they held, in their order,
// the deck in its order; a phone still holds no face it may not see.
TEST_F(DurableTable, AResumedRoomGivesEveryPhoneBackExactlyItsHandAndKeepsTheDeckInOrder) {
    Seat(5);
    const auto file = TemporaryFile("resume");
    Keeper(room.Host()).Keep(file, SavedRoom{"Kitchen", 16, "deck_1", std::nullopt, 0, 0, {}}, [] { return 1000; });
    ASSERT_TRUE(room.RunUntil([&] { return std::filesystem::exists(file); }));
    // What each phone and the host held, and the deck, as the last save has them.
    room.RunUntil([] { return false; }, 90);
    Keeper(room.Host()).Finish();
    std::vector<std::pair<NetId, std::vector<NetId>>> hands;
    for (Hand* hand : room.Host().GetWorld().All<Hand>()) hands.push_back({hand->GetNetId(), HandOf(room.Host(), hand->GetNetId())});
    const std::vector<std::string> deck = DeckOrder(room.Host());
    const std::uint16_t port = room.Host().Session().ListeningPort();

    SavedTable table;
    std::string error;
    ASSERT_TRUE(TableFile::Read(file, table, error)) << error;
    EXPECT_EQ(table.PlayerCount(), 6u);
    ASSERT_TRUE(room.ResumeHost(table, error)) << error;
    const double resumed = room.Time();
    EXPECT_EQ(room.Host().Session().ListeningPort(), port);
    ASSERT_TRUE(room.RunUntil([&] {
        return std::all_of(phones.begin(), phones.end(), [](PhoneScene* p) { return p->Manager().LocalHand() != nullptr; });
    }));
    EXPECT_LT(room.Time() - resumed, 5.0);
    ASSERT_TRUE(room.Settle());

    for (const auto& [handId, cards] : hands)
        for (PhoneScene* phone : room.AllPhones()) EXPECT_EQ(HandOf(*phone, handId), cards) << "hand " << handId;
    EXPECT_EQ(DeckOrder(room.Host()), deck);
    EXPECT_EQ(OwnHand(room.Host()).size.Get(), 2);
    for (PhoneScene* phone : phones) {
        EXPECT_FALSE(Lost(*phone));
        EXPECT_TRUE(room.Differences(*phone).empty());
        // The phone's table was taken down while it waited: all it holds came after the resume.
        for (const auto& [handId, cards] : hands)
            for (NetId id : cards)
                EXPECT_EQ(phone->Manager().FindCard(id)->IdentityKnown(), handId == OwnHand(*phone).GetNetId());
        for (const Card* card : phone->GetWorld().All<Card>()) {
            const bool hidden = card->ownerType.Get() == "deck" && card->GetNetId() != phone->Manager().GetDeck()->TopCardId();
            EXPECT_TRUE(!hidden || !card->IdentityKnown());
        }
    }
    EXPECT_TRUE(HistoryHas(room.Host(), "The room was resumed."));
    // Every phone is told once, in its language, before its player is told back.
    for (PhoneScene* phone : phones) {
        const auto& lines = phone->GetScene().Get<HistoryManager>()->history;
        const std::string told = phone->Manager().languageSelection == "French" ? "La partie a repris." : "The room was resumed.";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), told), 1) << phone->Manager().playerName;
    }
    EXPECT_TRUE(HistoryHas(room.Host(), "P3</color> is back with his cards."));
    std::filesystem::remove_all(file.parent_path());
}

// A save and a load give the same table: every object's whole state, hidden faces included, the
// seats with their token digests (never the tokens) and the host's history.
TEST_F(DurableTable, ASaveReadBackIsTheSameTableWithTheTokensOnlyAsDigests) {
    Seat(2);
    const auto file = TemporaryFile("same");
    Keeper(room.Host()).Keep(file, SavedRoom{"Den", 5, "deck_1", std::nullopt, 0, 0, {}}, [] { return 77; });
    room.Host().Session().SetRoomCode("4321");  // a room that asks for a code goes on asking for it
    Keeper(room.Host()).SaveNow();
    Keeper(room.Host()).Finish();
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    SavedTable table;
    std::string error;
    ASSERT_TRUE(TableFile::Read(file, table, error)) << error;
    EXPECT_EQ(table.room.name, "Den");
    EXPECT_EQ(table.room.playerLimit, 5);
    EXPECT_EQ(table.room.port, room.Host().Session().ListeningPort());
    EXPECT_EQ(table.room.savedAt, 77);
    EXPECT_EQ(table.room.roomCode, "4321");
    ASSERT_EQ(table.seats.size(), 2u);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (PhoneScene* phone : phones) EXPECT_EQ(bytes.find(phone->Session().DeviceToken()), std::string::npos);
    for (const auto& seat : table.seats) EXPECT_EQ(seat.tokenDigest.size(), 64u);

    PhoneScene copy(PhoneOptions{Room().limits, nullptr, 1});
    copy.Manager().deckBuilder = room.Host().Manager().deckBuilder;
    ASSERT_TRUE(Keeper(copy).Restore(table, error)) << error;
    EXPECT_EQ(Everything(copy), Everything(room.Host()));
    EXPECT_EQ(copy.GetScene().Get<HistoryManager>()->history, room.Host().GetScene().Get<HistoryManager>()->history);
    EXPECT_EQ(copy.GetWorld().LastId(), room.Host().GetWorld().LastId());
    Keeper(room.Host()).Discard();
    std::filesystem::remove_all(file.parent_path());
}

// A file cut short, damaged, of another version or not ours is refused whole with one line, and
// nothing of it reaches the table; a table that reads but is not sound is refused too.
TEST_F(DurableTable, ADamagedTruncatedOrForeignFileIsRefusedWithOneLineAndNothingIsLoaded) {
    Seat(1);
    const std::vector<std::uint8_t> good = TableFile::Encode(Keeper(room.Host()).Capture());
    const auto with = [&](auto change) {
        std::vector<std::uint8_t> bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "not a saved table of Felt"},
        {"foreign", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a saved table of Felt"},
        {"header only", with([](auto& b) { b.resize(12); }), "cut short"},
        {"cut in half", with([](auto& b) { b.resize(b.size() / 2); }), "cut short"},
        {"last byte lost", with([](auto& b) { b.pop_back(); }), "cut short"},
        {"a byte more", with([](auto& b) { b.push_back(0); }), "longer than it says"},
        {"a flipped bit", with([](auto& b) { b[b.size() / 2] ^= 0x10; }), "damaged (its checksum does not match)"},
        {"another version", with([](auto& b) { b[8] = 9; }), "saved by another version of Felt"},
    };
    for (const Case& c : cases) {
        SavedTable table;
        table.room.name = "untouched";
        std::string error;
        EXPECT_FALSE(TableFile::Decode(c.bytes, table, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(table.room.name, "untouched") << c.what;
    }

    // Sound bytes of tables that are not rooms: each refused whole, nothing listening.
    SavedTable read;
    std::string error;
    ASSERT_TRUE(TableFile::Decode(good, read, error)) << error;
    const auto first = [](SavedTable& t, const char* kind) {
        return std::find_if(t.objects.begin(), t.objects.end(), [kind](const SavedObject& o) { return o.templateName == kind; });
    };
    struct Broken {
        const char* what;
        std::function<void(SavedTable&)> change;
        const char* reason;
    };
    const std::vector<Broken> broken = {
        {"a card missing from the deck", [&](SavedTable& t) { t.objects.erase(first(t, Card::kTemplateName)); }, "not sound"},
        {"a seat without a hand", [](SavedTable& t) { t.seats.push_back({999, std::string(64, 'a')}); }, "has no hand"},
        {"the host's hand given to the phone", [&](SavedTable& t) { first(t, Hand::kTemplateName)->owner = t.seats[0].connection; }, "belongs to no seat"},
        {"a card owned by a seat", [&](SavedTable& t) { first(t, Card::kTemplateName)->owner = kHostConnection; }, "belongs to no seat"},
        {"a state cut short", [&](SavedTable& t) { first(t, Card::kTemplateName)->state.resize(3); }, "does not read"},
    };
    for (const Broken& b : broken) {
        SavedTable table = read;
        b.change(table);
        PhoneScene copy(PhoneOptions{Room().limits, nullptr, 1});
        EXPECT_FALSE(Keeper(copy).Resume(table, "127.0.0.1", error)) << b.what;
        EXPECT_NE(error.find(b.reason), std::string::npos) << b.what << ": " << error;
        EXPECT_EQ(copy.GetWorld().Count(), 0u) << b.what;
        EXPECT_FALSE(copy.Session().IsActive()) << b.what;
        EXPECT_TRUE(copy.GetScene().Get<HistoryManager>()->history.empty()) << b.what;
    }
}

// Saved at most once a second after a change, at once when a player leaves; a room closed on
// purpose takes its file with it.
TEST_F(DurableTable, TheTableIsSavedAtMostOnceASecondAndAtOnceWhenAPlayerLeaves) {
    Seat(2);
    const auto file = TemporaryFile("often");
    int saves = 0;
    std::int64_t clock = 0;
    Keeper(room.Host()).Keep(file, SavedRoom{"Den", 16, "deck_1", std::nullopt, 0, 0, {}}, [&] {
        ++saves;
        return ++clock;
    });
    room.Frame();
    EXPECT_EQ(saves, 1);  // the room as it opens
    // A player drawing every frame for two seconds: two or three saves, not a hundred.
    Commands commands = *Commands::GetCommands(phones[0]->GetScene());
    const double start = room.Time();
    while (room.Time() - start < 2) {
        if (const Card* top = room.Host().Manager().GetDeck()->GetTopCard())
            commands.CmdAddCardToHand(top->GetNetId(), OwnHand(*phones[0]).GetNetId(), 0);
        room.Frame();
    }
    EXPECT_GE(saves, 2);
    EXPECT_LE(saves, 4);
    room.RunUntil([] { return false; }, 90);  // the last change saved, nothing new since
    const int before = saves;
    room.RunUntil([] { return false; }, 30);
    EXPECT_EQ(saves, before);
    phones[1]->Session().Stop();  // a player quits
    ASSERT_TRUE(room.RunUntil([&] { return saves > before; }, 3));
    Keeper(room.Host()).Finish();
    SavedTable table;
    std::string error;
    ASSERT_TRUE(TableFile::Read(file, table, error)) << error;
    EXPECT_EQ(table.seats.size(), 1u);

    Keeper(room.Host()).Discard();
    EXPECT_FALSE(std::filesystem::exists(file));
    room.Frame();
    EXPECT_FALSE(std::filesystem::exists(file));
    std::filesystem::remove_all(file.parent_path());
}

// A seat nobody takes back within the grace of the resumed room is left as a quitting player
// leaves it: his cards come back face down on the board, and the game keeps all its cards.
TEST(DurableTableGrace, ASeatNotTakenBackAfterAResumeIsLeftAndNoCardIsLost) {
    MultiPhoneHarness::Options options = Room();
    options.limits.seatGrace = 3;
    MultiPhoneHarness room(options);
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    ASSERT_TRUE(room.Settle());
    Deal(room, bob, 3);
    const NetId bobHand = OwnHand(bob).GetNetId();
    const std::size_t cards = room.Host().GetWorld().All<Card>().size();
    const SavedTable saved = Keeper(room.Host()).Capture();
    room.Freeze(bob);  // his phone is gone for good
    std::string error;
    ASSERT_TRUE(room.ResumeHost(saved, error)) << error;
    ASSERT_TRUE(room.RunUntil([&] { return ann.Manager().LocalHand() != nullptr; }));
    EXPECT_NE(room.Host().GetWorld().Find<Hand>(bobHand), nullptr);  // kept for him meanwhile
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().Find<Hand>(bobHand) == nullptr; }));
    room.Freeze(bob, false);
    bob.Session().Stop();
    ASSERT_TRUE(room.RunUntil([&] { return room.Differences(ann).empty(); }));
    EXPECT_EQ(room.Host().GetWorld().All<Card>().size(), cards);
    EXPECT_EQ(room.Host().Manager().GetBoard()->size.Get(), 3);
    EXPECT_TRUE(HistoryHas(room.Host(), "Bob</color> was disconnected."));
    EXPECT_TRUE(HistoryHas(ann, "Bob</color> was disconnected."));
}

}  // namespace
}  // namespace felt
