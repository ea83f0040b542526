// Phones that watch a room without a seat, over real TCP on 127.0.0.1 (ports of the system's
// choosing): what a watcher is sent, that the host takes nothing from him, sitting down, the
// watchers' own bound beside the players' limit, and what discovery and the census tell of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/TableCensus.h"
#include "commands/Commands.h"
#include "commands/DiceTray.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "session/CustomNetworkManager.h"
#include "session/FarewellWording.h"
#include "session/SessionDiscoveryTransport.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options Table(int limit = 16) {
    MultiPhoneHarness::Options options;
    options.connectionLimit = limit;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 14; ++i) options.cardsCount[i] = 1;  // twelve cards
    return options;
}

bool Ended(PhoneScene& phone) { return phone.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }
bool HasTable(PhoneScene& phone) { return phone.Manager().GetDeck() != nullptr && phone.Manager().GetBoard() != nullptr; }
Commands HostCommands(MultiPhoneHarness& room) { return *Commands::GetCommands(room.Host().GetScene()); }
const std::vector<std::string>& History(PhoneScene& phone) { return phone.GetScene().Get<HistoryManager>()->history; }

// Every object's whole state on the host, and its history: what a refused command leaves alone.
struct HostState {
    std::vector<std::vector<std::uint8_t>> objects;
    std::vector<std::string> history;
    int rolls = 0;
    bool operator==(const HostState&) const = default;
};
HostState StateOf(PhoneScene& host) {
    HostState state;
    for (NetId id : host.GetWorld().Ids()) {
        Writer writer;
        host.GetWorld().FindObject(id)->WriteWhole(writer);
        state.objects.push_back(writer.Take());
    }
    state.history = History(host);
    state.rolls = host.GetScene().Get<DiceTray>()->RollsSeen();
    return state;
}

// Ann holds three cards; two lie face up on the board, two face down; the deck shows its top.
void DealTable(MultiPhoneHarness& room, NetId annHand) {
    Commands host = HostCommands(room);
    SceneManager& registry = room.Host().Manager();
    for (int i = 0; i < 3; ++i) host.CmdAddCardToHand(registry.GetDeck()->TopCardId(), annHand, 0);
    for (int i = 0; i < 4; ++i) {
        const NetId card = registry.GetDeck()->TopCardId();
        host.CmdAddCardToBoard(card, registry.GetBoard()->GetNetId(), {float(i) * 3 - 6, 0, 0});
        if (i < 2) host.CmdFlipCard(card);
    }
    host.CmdFlipDeck();
}

TEST(WatcherTest, AWatcherSeesWhatAPlayerWithAnEmptyHandSeesAndNoMore) {
    MultiPhoneHarness room(Table());
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");  // a player who holds nothing
    PhoneScene& eve = room.Watch("Eve");
    ASSERT_TRUE(room.Settle());
    ASSERT_TRUE(eve.Session().IsWatching());
    EXPECT_EQ(eve.Manager().LocalHand(), nullptr);
    // No seat, no hand, no entry among the players on any phone.
    for (PhoneScene* phone : room.AllPhones()) EXPECT_EQ(phone->GetWorld().All<Hand>().size(), 3u);

    DealTable(room, ann.Manager().LocalHand()->GetNetId());
    ASSERT_TRUE(room.Settle());
    int seen = 0;
    for (const Card* card : room.Host().GetWorld().All<Card>()) {
        const Card* asEve = eve.GetWorld().Find<Card>(card->GetNetId());
        const Card* asBob = bob.GetWorld().Find<Card>(card->GetNetId());
        ASSERT_NE(asEve, nullptr);
        ASSERT_NE(asBob, nullptr);
        EXPECT_EQ(asEve->IdentityKnown(), asBob->IdentityKnown()) << card->name_en.Get() << " on " << card->ownerType.Get();
        if (card->ownerType.Get() == "hand") {
            EXPECT_FALSE(asEve->IdentityKnown()) << "a card of Ann's hand";
        }
        if (asEve->IdentityKnown()) {
            EXPECT_EQ(asEve->cardDefinitionId.Get(), card->cardDefinitionId.Get());
        }
        seen += asEve->IdentityKnown();
    }
    EXPECT_EQ(seen, 3) << "the two face-up board cards and the deck's face-up top";

    // The history reaches him as it reaches a player.
    Commands host = HostCommands(room);
    host.CmdShuffleDeckHistory(host.HandId());
    ASSERT_TRUE(room.Settle());
    ASSERT_FALSE(History(eve).empty());
    EXPECT_EQ(History(eve).back(), History(bob).back());
}

// A command sent in another phone's name, as a watcher who forged one would: the host takes
// none from a watcher, and the same command from Ann shows that it would have changed the table.
TEST(WatcherTest, TheHostRefusesEveryCommandOfAWatcher) {
    MultiPhoneHarness room(Table());
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& eve = room.Watch("Eve");
    ASSERT_TRUE(room.Settle());
    const NetId annHand = ann.Manager().LocalHand()->GetNetId();
    DealTable(room, annHand);
    ASSERT_TRUE(room.Settle());
    std::vector<std::string> hostLines;
    room.Host().Session().log = [&](const std::string& line) { hostLines.push_back(line); };

    SceneManager& table = room.Host().Manager();
    const auto boardCard = [&] { return table.GetBoard()->firstCardId.Get(); };
    const auto deckTop = [&] { return table.GetDeck()->TopCardId(); };
    const auto handCard = [&] { return table.FindHand(annHand)->GetCard(0)->GetNetId(); };
    // `annMay`: Ann's own phone may send it too (the others are the host's alone, or need a move of hers).
    const struct {
        const char* what;
        std::function<void(Commands&)> send;
        bool annMay = true;
    } commands[] = {
        {"draw", [&](Commands& c) { c.CmdAddCardToHand(deckTop(), annHand, 0); }},
        {"lay on the board", [&](Commands& c) { c.CmdAddCardToBoard(deckTop(), table.GetBoard()->GetNetId(), {5, 5, 0}); }},
        {"put back on the deck", [&](Commands& c) { c.CmdAddCardToDeck(boardCard(), table.GetDeck()->GetNetId()); }},
        {"lay a hand's card", [&](Commands& c) { c.CmdAddCardToBoard(handCard(), table.GetBoard()->GetNetId(), {-5, 5, 0}); }},
        {"flip a card", [&](Commands& c) { c.CmdFlipCard(boardCard()); }},
        {"hold a card", [&](Commands& c) { c.CmdSetHandHoldingCard(annHand, boardCard(), true); }},
        {"flip the deck", [&](Commands& c) { c.CmdFlipDeck(); }},
        {"shuffle", [&](Commands& c) { c.CmdShuffleDeck(); }},
        {"sort the deck", [&](Commands& c) { c.CmdSortDeck(); }, false},
        {"set the table up", [&](Commands& c) { c.CmdInitGame(); }, false},
        {"deal anew", [&](Commands& c) { c.CmdInstantiateCard("classic_02", 0); }, false},
        {"sort a hand", [&](Commands& c) { c.CmdSortOwnHand(); }},
        {"rename", [&](Commands& c) { c.CmdSetHandName("Mallory", annHand); }},
        {"score", [&](Commands& c) { c.CmdSetScore(annHand, 42); }},
        {"history entry", [&](Commands& c) { c.CmdShuffleDeckHistory(annHand); }, false},
        {"roll", [&](Commands& c) { c.CmdRollDice(2, 6); }},
        {"undo", [&](Commands& c) { c.CmdUndoMove(annHand, boardCard()); }, false},
        {"reset", [&](Commands& c) { c.CmdResetGame(); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        // Through Ann's hand and through the host's: neither is the watcher's to use.
        for (NetId through : {annHand, HostCommands(room).HandId()}) {
            const HostState before = StateOf(room.Host());
            Commands forged(eve.GetScene(), through);
            command.send(forged);
            for (int frame = 0; frame < 20; ++frame) room.Frame();
            EXPECT_TRUE(StateOf(room.Host()) == before) << "the table changed";
        }
        EXPECT_TRUE(eve.Session().IsActive()) << "a refused command is dropped, the watcher stays";
        if (!command.annMay) continue;
        const HostState before = StateOf(room.Host());
        Commands own = *Commands::GetCommands(ann.GetScene());
        command.send(own);
        // Deck operations are paced per phone: Ann's next one waits its turn.
        ASSERT_TRUE(room.RunUntil([&] { return !(StateOf(room.Host()) == before); }, 120)) << "Ann's command did nothing";
    }
    EXPECT_NE(std::find_if(hostLines.begin(), hostLines.end(),
                           [](const std::string& line) { return line.find("a watcher plays nothing") != std::string::npos; }),
              hostLines.end());
}

TEST(WatcherTest, AWatcherSitsDownWhenASeatIsFreeAndWatchesOnWhenNone) {
    MultiPhoneHarness room(Table(3));
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& eve = room.Watch("Eve");
    PhoneScene& zed = room.Watch("Zed");
    ASSERT_TRUE(room.Settle());
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().WatcherCount() == 2 && eve.Session().PlayerLimit() == 3; }));

    eve.Session().SitDown();
    ASSERT_TRUE(room.RunUntil([&] { return eve.Manager().LocalHand() != nullptr; }));
    ASSERT_TRUE(room.Settle());
    EXPECT_FALSE(eve.Session().IsWatching());
    EXPECT_EQ(room.Host().Session().WatcherCount(), 1);
    EXPECT_EQ(eve.Manager().LocalHand()->name.Get(), "Eve");
    // She joined as a player does: her entry, her name in every history, her own cards to play.
    for (PhoneScene* phone : room.AllPhones()) EXPECT_EQ(phone->GetWorld().All<Hand>().size(), 3u);
    ASSERT_TRUE(room.RunUntil([&] { return !History(ann).empty() && History(ann).back().find("Eve") != std::string::npos; }));
    Commands eves = *Commands::GetCommands(eve.GetScene());
    eves.CmdAddCardToHand(room.Host().Manager().GetDeck()->TopCardId(), eves.HandId(), 0);
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().Manager().FindHand(eves.HandId())->size.Get() == 1; }));

    // The room is full now: Zed asks for a seat and watches on, still connected.
    zed.Session().SitDown();
    for (int frame = 0; frame < 60; ++frame) room.Frame();
    EXPECT_TRUE(zed.Session().IsWatching());
    EXPECT_EQ(zed.Manager().LocalHand(), nullptr);
    EXPECT_FALSE(Ended(zed));

    // Ann leaves; her seat is Zed's for the asking.
    ann.Session().Stop();
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().All<Hand>().size() == 2; }));
    zed.Session().SitDown();
    ASSERT_TRUE(room.RunUntil([&] { return zed.Manager().LocalHand() != nullptr; }));
    EXPECT_EQ(room.Host().Session().WatcherCount(), 0);
    EXPECT_TRUE(room.Settle());
}

// A full room of sixteen players takes sixteen watchers more; the seventeenth of either is turned away.
TEST(WatcherTest, WatchersHaveTheirOwnBoundBesideThePlayersLimit) {
    MultiPhoneHarness room(Table(16));
    for (int i = 1; i < 16; ++i) room.Join("P" + std::to_string(i), std::string(Constants::PLAYER_COLOR[std::size_t(i)]));
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().All<Hand>().size() == 16; }));
    std::vector<PhoneScene*> watchers;
    for (int i = 0; i < 16; ++i) watchers.push_back(&room.Watch("W" + std::to_string(i)));
    ASSERT_TRUE(room.RunUntil([&] {
        return std::all_of(watchers.begin(), watchers.end(), [](PhoneScene* w) { return HasTable(*w); });
    }));
    EXPECT_EQ(room.Host().Session().WatcherCount(), 16);
    PhoneScene& late = room.Watch("Late");
    ASSERT_TRUE(room.RunUntil([&] { return Ended(late); }));
    EXPECT_EQ(late.Session().LossReason(), Farewell::WatchersFull);
    EXPECT_EQ(FarewellWording::Say(late.Session(), "English"), "The room has all the watchers it takes (16/16).");
    EXPECT_EQ(FarewellWording::Say(late.Session(), "French"), "Le salon a tous les spectateurs qu'il accepte (16/16).");
    PhoneScene& bob = room.Join("Bob", "Blue");
    ASSERT_TRUE(room.RunUntil([&] { return Ended(bob); }));
    EXPECT_EQ(FarewellWording::Say(bob.Session(), "English"), "The room is full (16/16).");
    ASSERT_TRUE(room.Settle());

    // One player leaves: the seat is a player's again, the watchers change nothing to it.
    PhoneScene& ann = room.Client(0);
    room.Client(1).Session().Stop();
    ASSERT_TRUE(room.RunUntil([&] { return room.Host().GetWorld().All<Hand>().size() == 15; }));
    PhoneScene& carl = room.Join("Carl", "Blue");
    ASSERT_TRUE(room.RunUntil([&] { return carl.Manager().LocalHand() != nullptr; }));
    ASSERT_TRUE(room.Settle());

    // What discovery answers and the census say of the room, on the host and on a watcher's phone.
    SessionDiscoveryTransport transport(room.Host().Session(), "table");
    CustomNetworkDiscovery discovery;
    discovery.transport = &transport;
    discovery.playerLimit = 16;
    const std::optional<DiscoveryResponse> answer = discovery.ProcessRequest({}, {});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->nbrOfPlayers, 16);
    EXPECT_EQ(answer->nbrOfWatchers, 16);
    EXPECT_TRUE(answer->watchersAllowed);
    DiscoveryResponse decoded;
    std::string error;
    ASSERT_EQ(DiscoveryResponse::Decode(*answer->Encode(7), 7, decoded, error), DiscoveryDatagram::Status::Accepted) << error;
    EXPECT_EQ(decoded.nbrOfWatchers, 16);
    EXPECT_TRUE(decoded.watchersAllowed);
    for (PhoneScene* phone : {&room.Host(), watchers.front()}) {
        const std::string census = TableCensus::Line(phone->GetScene());
        EXPECT_NE(census.find("Census: players 16 (Host "), std::string::npos) << census;
        EXPECT_NE(census.find("), watchers 16, deck "), std::string::npos) << census;
    }

    // A watcher who goes is no longer counted, and a room that takes none says so.
    watchers.back()->Session().Stop();
    ASSERT_TRUE(room.RunUntil([&] { return ann.Session().WatcherCount() == 15; }));
    room.Host().Session().SetWatchersAllowed(false);
    ASSERT_TRUE(room.RunUntil([&] { return !ann.Session().WatchersAllowed(); }));
    EXPECT_FALSE(discovery.ProcessRequest({}, {})->watchersAllowed);
    PhoneScene& refused = room.Watch("Refused");
    ASSERT_TRUE(room.RunUntil([&] { return Ended(refused); }));
    EXPECT_EQ(refused.Session().LossReason(), Farewell::NoWatchers);
    EXPECT_EQ(FarewellWording::Say(refused.Session(), "English"), "This room takes no watchers.");
    EXPECT_EQ(room.Host().Session().WatcherCount(), 15);
}

}  // namespace
}  // namespace felt
