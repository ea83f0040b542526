// A host who leaves hands the room to one of its players: every phone ends at the new host with
// the cards it held, the old host's cards on the board face down, and each told who hosts now. A
// hand-over that cannot be made leaves the room where it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogue/DeckBuilder.h"
#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "session/Reconnector.h"
#include "session/SessionDiscoveryTransport.h"
#include "session/TableFile.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"
#include "table/Card.h"
#include "table/CardSight.h"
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

TableHandOver& HandOver(PhoneScene& phone) { return *phone.GetScene().Get<TableHandOver>(); }
NetId OwnHandId(PhoneScene& phone) { return phone.Manager().LocalHand()->GetNetId(); }

std::vector<NetId> Chain(PhoneScene& phone, bool hasFirst, NetId first) {
    std::vector<NetId> cards;
    const Card* card = hasFirst ? phone.GetWorld().Find<Card>(first) : nullptr;
    while (card != nullptr && cards.size() < 300) {
        cards.push_back(card->GetNetId());
        card = card->hasNextCardId.Get() ? phone.GetWorld().Find<Card>(card->nextCardId.Get()) : nullptr;
    }
    return cards;
}

std::vector<NetId> CardsIn(PhoneScene& phone, NetId handId) {
    const Hand* hand = phone.GetWorld().Find<Hand>(handId);
    return hand ? Chain(phone, hand->hasFirstCardId.Get(), hand->firstCardId.Get()) : std::vector<NetId>{};
}

std::vector<std::string> DeckOrder(PhoneScene& phone) {
    const Deck* deck = phone.Manager().GetDeck();
    std::vector<std::string> order;
    for (NetId id : Chain(phone, deck->hasFirstCardId.Get(), deck->firstCardId.Get()))
        order.push_back(phone.GetWorld().Find<Card>(id)->cardDefinitionId.Get());
    return order;
}

int FaceDownOnBoard(PhoneScene& phone) {
    int count = 0;
    for (const Card* card : phone.GetWorld().All<Card>())
        count += card->ownerType.Get() == "board" && !CardSight::ShowsFace(card->rotation.Get());
    return count;
}

bool HistoryHas(PhoneScene& phone, const std::string& text) {
    const auto& lines = phone.GetScene().Get<HistoryManager>()->history;
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::filesystem::path TemporaryFile(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("felt-hand-over-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    return folder / "room.felt-room";
}

// A host and three players, each holding a few cards, the host's table kept on disk.
struct DealtRoom {
    explicit DealtRoom(MultiPhoneHarness::Options options = Room()) : room(options) {}

    MultiPhoneHarness room;
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    PhoneScene& cid = room.Join("Cid", "Blue", "French");
    std::filesystem::path hostFile = TemporaryFile("host");
    std::string failed;  // what the old host's message strip was told

    ~DealtRoom() { std::filesystem::remove_all(hostFile.parent_path()); }

    void Open() {
        ASSERT_TRUE(room.Settle());
        int count = 1;
        for (PhoneScene* phone : {&ann, &bob, &cid, &room.Host()}) Deal(*phone, count++);
        HandOver(room.Host()).onFailed = [this](const std::string& line) { failed = line; };
        room.Host().GetScene().Get<TableKeeper>()->Keep(
            hostFile, SavedRoom{"Den", 16, "deck_1", std::nullopt, 0, 0, {}}, [] { return 1000; });
        ASSERT_TRUE(room.RunUntil([&] { return std::filesystem::exists(hostFile); }));
    }

    void Deal(PhoneScene& phone, int count) {
        Commands commands = *Commands::GetCommands(room.Host().GetScene());
        for (int i = 0; i < count; ++i) {
            commands.CmdAddCardToHand(room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHandId(phone), 0);
            ASSERT_TRUE(room.Settle());
        }
    }

    std::map<NetId, std::vector<NetId>> Hands(std::initializer_list<PhoneScene*> phones) {
        std::map<NetId, std::vector<NetId>> hands;
        for (PhoneScene* phone : phones) hands[OwnHandId(*phone)] = CardsIn(room.Host(), OwnHandId(*phone));
        return hands;
    }

    // The phone is at the host that listens where the room is now, in its seat.
    bool AtTheHost(PhoneScene& phone) {
        return phone.Manager().LocalHand() != nullptr && phone.Session().IsActive() &&
               !phone.Session().IsHost() &&
               phone.Session().ServerPort() == room.Host().Session().ListeningPort();
    }
};

struct HandOverTest : ::testing::Test, DealtRoom {
    void SetUp() override { Open(); }
    void TearDown() override { std::filesystem::remove_all(TemporaryFile("ann").parent_path()); }

    // The phone keeps the room it takes over in a file of its own, as the game does.
    std::filesystem::path KeepWhenHosting(PhoneScene& phone, const std::string& name) {
        const std::filesystem::path file = TemporaryFile(name);
        HandOver(phone).onHosting = [&phone, file](const SavedTable& table) {
            phone.GetScene().Get<TableKeeper>()->Keep(file, table.room, [] { return 2000; });
        };
        return file;
    }
};

TEST_F(HandOverTest, EveryHandIsKeptTheOldHostsCardsGoFaceDownToTheBoardAndEveryPhoneIsTold) {
    bool left = false;
    HandOver(room.Host()).onLeft = [&] { left = true; };
    const std::filesystem::path annFile = KeepWhenHosting(ann, "ann");
    ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
    // The room goes on while the chosen phone makes ready: that move is kept too.
    Commands(*Commands::GetCommands(room.Host().GetScene()))
        .CmdAddCardToHand(room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHandId(bob), 0);
    const auto hands = Hands({&ann, &bob, &cid});
    const NetId oldHostHand = OwnHandId(room.Host());
    const int oldHostCards = int(CardsIn(room.Host(), oldHostHand).size());
    const int faceDown = FaceDownOnBoard(room.Host());
    const std::size_t cards = room.Host().GetWorld().All<Card>().size();
    const std::vector<std::string> deck = DeckOrder(room.Host());
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
    room.HandedOverTo(ann);
    ASSERT_TRUE(room.RunUntil([&] { return AtTheHost(bob) && AtTheHost(cid); }, 1200));
    ASSERT_TRUE(room.Settle());

    EXPECT_TRUE(left);
    // The room is on the new host's disk, and no longer on the old one's.
    EXPECT_TRUE(std::filesystem::exists(annFile));
    EXPECT_FALSE(std::filesystem::exists(hostFile));
    EXPECT_FALSE(room.Former()->Session().IsActive());
    EXPECT_EQ(room.Host().Session().ListeningPort(), bob.Session().ServerPort());
    for (PhoneScene* phone : room.AllPhones()) {
        for (const auto& [hand, held] : hands) EXPECT_EQ(CardsIn(*phone, hand), held) << "hand " << hand;
        EXPECT_EQ(phone->GetWorld().Find<Hand>(oldHostHand), nullptr);
        EXPECT_EQ(phone->GetWorld().All<Card>().size(), cards);
        EXPECT_EQ(FaceDownOnBoard(*phone), faceDown + oldHostCards);
        if (phone != &ann) {
            EXPECT_EQ(room.Differences(*phone), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(DeckOrder(ann), deck);
    EXPECT_EQ(OwnHandId(ann), hands.begin()->first);
    // Told once on each phone, right after what came before.
    const auto& told = ann.GetScene().Get<HistoryManager>()->history;
    EXPECT_EQ(std::count_if(told.begin(), told.end(), [](const std::string& l) { return l.find("now hosts") != std::string::npos; }), 1);
    EXPECT_TRUE(HistoryHas(ann, "Ann</color> now hosts the room."));
    EXPECT_FALSE(HistoryHas(ann, "now hosts the room. (x"));
    EXPECT_TRUE(HistoryHas(bob, "Ann</color> now hosts the room."));
    EXPECT_TRUE(HistoryHas(cid, "Ann</color> accueille maintenant la partie."));
    EXPECT_TRUE(HistoryHas(*room.Former(), "Ann</color> now hosts the room."));
    EXPECT_TRUE(failed.empty());

    // The new host's room goes on: a card dealt there reaches its player.
    Deal(bob, 1);
    EXPECT_EQ(CardsIn(bob, OwnHandId(bob)).size(), hands.at(OwnHandId(bob)).size() + 1);
    EXPECT_EQ(hands.at(OwnHandId(bob)).size(), 3u);
}

// Whatever step the hand-over fails at, the room stays with its host, which says so: every phone
// is still there with its cards (the chosen one in its seat, or keeping it for its grace), the
// host's file is still on its disk, and the room goes on.
TEST(HandOverFailure, AtEveryStepTheRoomStaysWithItsHostAndNothingIsLost) {
    using Step = TableHandOver::State;
    enum class Fault { CannotListen, Leaves, Killed, Hangs };
    struct Case {
        const char* what;
        Fault fault;
        // The chosen phone's step (or the host's, for Serving) it fails at; Idle: at once.
        Step at;
        // Seconds of silence after which a phone is lost.
        float peerTimeout = 2;
    };
    const Case cases[] = {
        {"the chosen phone cannot listen", Fault::CannotListen, Step::Idle},
        {"the chosen phone leaves before it answers", Fault::Leaves, Step::Idle},
        {"the chosen phone dies before it answers", Fault::Killed, Step::Idle},
        {"the chosen phone dies once it answered, before it is told to move", Fault::Killed, Step::Chosen},
        {"the chosen phone dies once told to move, before it says it hosts", Fault::Killed, Step::Serving},
        {"the chosen phone stops answering once told to move, and wakes when it is found lost", Fault::Hangs,
         Step::Serving},
        {"the chosen phone stops answering once told to move, and wakes when the host gave up waiting",
         Fault::Hangs, Step::Serving, 4 * TableHandOver::kServeTimeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MultiPhoneHarness::Options options = Room();
        options.limits.peerTimeout = c.peerTimeout;
        DealtRoom t(options);
        t.Open();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        MultiPhoneHarness& room = t.room;
        PhoneScene& host = room.Host();
        const std::uint16_t port = host.Session().ListeningPort();
        const auto hands = t.Hands({&t.ann, &t.bob, &t.cid, &host});
        const NetId annHand = OwnHandId(t.ann);
        const std::size_t cards = host.GetWorld().All<Card>().size();
        if (c.fault == Fault::CannotListen) HandOver(t.ann).listenAddress = "not an address";
        ASSERT_TRUE(HandOver(host).Begin(room.ConnectionOf(t.ann)));
        bool chosenAlive = true;
        if (c.at == Step::Chosen || c.at == Step::Serving) {
            // Stopped the moment its answer has left, so that what the host sends next waits unread.
            ASSERT_TRUE(room.RunUntil([&] { return HandOver(t.ann).GetState() == Step::Chosen; }, 600));
            room.Freeze(t.ann);
        }
        if (c.at == Step::Serving) {
            ASSERT_TRUE(room.RunUntil([&] { return HandOver(host).GetState() == Step::Serving; }, 600));
        }
        if (c.fault == Fault::Leaves) {
            t.ann.Session().Stop();
            chosenAlive = false;
        } else if (c.fault == Fault::Killed) {
            room.Kill(t.ann);
            chosenAlive = false;
        }
        ASSERT_TRUE(room.RunUntil([&] { return !t.failed.empty(); }, 1200));
        EXPECT_EQ(t.failed, "The table could not be handed over: the room stays on this phone.");
        if (c.fault == Fault::Hangs) room.Freeze(t.ann, false);
        std::vector<PhoneScene*> stay{&t.bob, &t.cid};
        if (chosenAlive) {
            stay.push_back(&t.ann);
            ASSERT_TRUE(room.RunUntil([&] { return t.AtTheHost(t.ann); }, 1200));
        }
        ASSERT_TRUE(room.Settle());
        EXPECT_TRUE(host.Session().IsHost());
        EXPECT_FALSE(HandOver(host).IsUnderWay());
        EXPECT_TRUE(std::filesystem::exists(t.hostFile));
        // Every hand as it was, a dead phone's kept for its grace (one that left put its cards on
        // the board), and not a card more or less.
        for (const auto& [hand, held] : hands) {
            if (c.fault == Fault::Leaves && hand == annHand) continue;
            EXPECT_EQ(CardsIn(host, hand), held) << "hand " << hand;
        }
        EXPECT_EQ(host.GetWorld().All<Card>().size(), cards);
        for (PhoneScene* phone : stay) {
            EXPECT_TRUE(t.AtTheHost(*phone));
            EXPECT_EQ(phone->Session().ServerPort(), port);
            EXPECT_EQ(room.Differences(*phone), std::vector<std::string>{});
        }
        if (chosenAlive) {
            EXPECT_EQ(HandOver(t.ann).GetState(), Step::Idle);
        }
        // The room goes on: a card dealt now reaches its player.
        t.Deal(t.bob, 1);
        EXPECT_EQ(CardsIn(t.bob, OwnHandId(t.bob)).size(), hands.at(OwnHandId(t.bob)).size() + 1);
    }
}

// A new host that dies once every phone went to it took the room with it to its disk: started
// again from that file, it gives each phone, waiting in its grace, exactly the cards it held.
TEST_F(HandOverTest, ANewHostThatDiesOnceThePhonesMovedResumesFromItsOwnFile) {
    const std::filesystem::path annFile = KeepWhenHosting(ann, "ann");
    ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
    room.HandedOverTo(ann);
    ASSERT_TRUE(room.RunUntil([&] { return AtTheHost(bob) && AtTheHost(cid); }, 1200));
    ASSERT_TRUE(room.Settle());
    const auto hands = Hands({&ann, &bob, &cid});
    const std::vector<std::string> deck = DeckOrder(ann);
    const std::size_t cards = ann.GetWorld().All<Card>().size();
    ann.GetScene().Get<TableKeeper>()->Finish();

    SavedTable table;
    std::string error;
    ASSERT_TRUE(TableFile::Read(annFile, table, error)) << error;
    EXPECT_EQ(table.PlayerCount(), 3u);
    ASSERT_TRUE(room.ResumeHost(table, error)) << error;
    ASSERT_TRUE(room.RunUntil([&] { return AtTheHost(bob) && AtTheHost(cid); }, 1200));
    ASSERT_TRUE(room.Settle());
    for (PhoneScene* phone : room.AllPhones()) {
        for (const auto& [hand, held] : hands) EXPECT_EQ(CardsIn(*phone, hand), held) << "hand " << hand;
        EXPECT_EQ(phone->GetWorld().All<Card>().size(), cards);
    }
    EXPECT_EQ(DeckOrder(room.Host()), deck);
    EXPECT_EQ(OwnHandId(room.Host()), hands.begin()->first);
}

// A phone away in its grace while the room is handed over comes back to the old address, which
// no longer answers: it finds its room among the rooms that answer a search (its name, deck and
// version; any other room it does not ask, and one like it that refuses it is not asked again)
// and takes its seat and cards back at the new host.
TEST_F(HandOverTest, APhoneAwayDuringTheHandOverFindsTheRoomAtItsNewHost) {
    const ConnectionId cidConnection = room.ConnectionOf(cid);
    const NetId cidHand = OwnHandId(cid);
    const std::vector<NetId> held = CardsIn(room.Host(), cidHand);
    Reconnector& reconnector = *cid.GetScene().Get<Reconnector>();
    // The phone learns its room's name from the room's own answer to a search.
    DiscoveryResponse own;
    own.uri = RoomUri{"tcp4", "127.0.0.1", room.Host().Session().ListeningPort(), ""};
    own.name = "Den";
    reconnector.Consider(own);
    EXPECT_EQ(reconnector.roomName, "Den");
    bool lookedFor = false;
    reconnector.lookForRoom = [&] { lookedFor = true; };
    cid.Session().SetOffline(true);
    ASSERT_TRUE(room.RunUntil(
        [&] { return room.Host().Session().IsAway(cidConnection) && reconnector.IsReconnecting(); }, 600));

    ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
    room.HandedOverTo(ann);
    ASSERT_TRUE(room.RunUntil([&] { return AtTheHost(bob); }, 1200));
    cid.Session().SetOffline(false);
    EXPECT_TRUE(lookedFor);

    // The new host announces its room on its own address.
    const std::string there = HandOver(ann).listenAddress;
    DiscoverySettings settings;
    settings.port = 0;
    settings.handshake = DiscoverySettings::kDefaultHandshake ^ ::getpid();
    settings.listenAddress = there;
    settings.broadcastAddress = there;
    CustomNetworkDiscovery announcer(settings);
    SessionDiscoveryTransport transport(ann.Session());
    announcer.transport = &transport;
    announcer.roomName = "Den";
    announcer.playerLimit = 16;
    announcer.deckDefinitionId = "deck_1";
    announcer.cardCounts = ann.Manager().deckBuilder->deckDefinition.cardsCount;
    ASSERT_TRUE(announcer.StartAdvertising());
    const std::optional<DiscoveryResponse> real = announcer.ProcessRequest({}, {there, 1});
    ASSERT_TRUE(real);

    // Rooms that are not this one, however reachable, are not asked.
    struct Other {
        const char* what;
        std::function<void(DiscoveryResponse&)> change;
    };
    const Other others[] = {
        {"another name", [](DiscoveryResponse& r) { r.name = "Kitchen"; }},
        {"another deck", [](DiscoveryResponse& r) { r.deckDefinitionId = "deck_3"; }},
        {"other counts", [](DiscoveryResponse& r) { r.cardCounts->front() += 1; }},
        {"another version", [](DiscoveryResponse& r) { r.version = "V 0.9"; }},
    };
    for (const Other& other : others) {
        DiscoveryResponse answer = *real;
        answer.uri = answer.uri.WithHost(there);
        other.change(answer);
        reconnector.Consider(answer);
    }
    // A room like it that holds no seat for the phone refuses it; the phone tries on.
    PhoneScene stranger(PhoneOptions{Room().limits, nullptr, 7, {}, false});
    stranger.Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", std::nullopt);
    std::string error;
    ASSERT_TRUE(stranger.Session().StartHost("127.0.0.1", 0, 16, error)) << error;
    DiscoveryResponse alike = *real;
    alike.uri = alike.uri.WithHost("127.0.0.1");
    alike.uri.port = stranger.Session().ListeningPort();
    reconnector.Consider(alike);
    int strangers = 0;
    int refusals = 0;
    stranger.Session().onPlayerAdded = [&](ConnectionId, NetId) { ++strangers; };
    stranger.Session().log = [&](const std::string& line) {
        refusals += line.find("does not hold") != std::string::npos;
    };
    room.RunUntil(
        [&] {
            stranger.Step({room.FrameSeconds(), room.FrameSeconds(), room.Time()});
            return false;
        },
        int(3 * Reconnector::RETRY_INTERVAL / room.FrameSeconds()));
    EXPECT_TRUE(reconnector.IsReconnecting());
    EXPECT_EQ(cid.Manager().LocalHand(), nullptr);
    EXPECT_EQ(strangers, 0);
    EXPECT_EQ(refusals, 1);  // asked, and not again

    settings.port = announcer.AdvertisingPort();
    CustomNetworkDiscovery search(settings);
    search.OnServerFound.push_back([&](const DiscoveryResponse& found) { reconnector.Consider(found); });
    ASSERT_TRUE(search.StartSearching());
    ASSERT_TRUE(room.RunUntil(
        [&] {
            const FrameTime frame{room.FrameSeconds(), room.FrameSeconds(), room.Time()};
            announcer.Step(frame);
            search.Step(frame);
            return AtTheHost(cid);
        },
        1200));
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(OwnHandId(cid), cidHand);
    EXPECT_EQ(CardsIn(cid, cidHand), held);
    EXPECT_EQ(CardsIn(ann, cidHand), held);
    EXPECT_EQ(cid.Session().ServerHost(), there);
    EXPECT_FALSE(reconnector.IsReconnecting());
}

// A table larger than a frame goes to the chosen phone in pieces, each within the frame limit,
// and comes out whole.
TEST(HandOverPieces, ATableLargerThanAFrameIsSentInPiecesAndComesOutWhole) {
    MultiPhoneHarness::Options options = Room();
    options.limits.maxFrameBytes = 2048;
    MultiPhoneHarness room(options);
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    ASSERT_TRUE(room.Settle());
    Commands commands = *Commands::GetCommands(room.Host().GetScene());
    for (int i = 0; i < 5; ++i)
        commands.CmdAddCardToHand(room.Host().Manager().GetDeck()->GetTopCard()->GetNetId(), OwnHandId(bob), 0);
    ASSERT_TRUE(room.Settle());
    const std::size_t bytes = TableFile::Encode(room.Host().GetScene().Get<TableKeeper>()->Capture()).size();
    ASSERT_GT(bytes, 3 * options.limits.maxFrameBytes);
    const std::vector<NetId> held = CardsIn(room.Host(), OwnHandId(bob));

    ASSERT_TRUE(HandOver(room.Host()).Begin(room.ConnectionOf(ann)));
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
    room.HandedOverTo(ann);
    ASSERT_TRUE(room.RunUntil([&] { return bob.Manager().LocalHand() != nullptr; }, 1200));
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(CardsIn(ann, OwnHandId(bob)), held);
    EXPECT_EQ(CardsIn(bob, OwnHandId(bob)), held);
}

}  // namespace
}  // namespace felt
