/*
 * Runs whole headless games inside the test process, talking over real loopback sockets, and
 * judges them by the lines they print and the state of their tables. Each game gets a callback
 * that collects its lines, and it advances only when the test calls Frame with the time that is to
 * have passed. Where two games must exchange messages, the test steps them in turn with a short
 * real pause. Elsewhere it feeds history entries or room answers in directly, so no network timing
 * is involved.
 */
#include "app/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "commands/TableInvariants.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/UdpSocket.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Hand.h"

namespace felt {
namespace {

// Loopback only: the broadcast goes to 127.255.255.255 and every port is the system's choice.
HeadlessOptions OnLoopback(bool host) {
    HeadlessOptions options;
    options.host = host;
    options.listenAddress = "127.0.0.1";
    options.port = 0;
    options.discovery.broadcastAddress = "127.255.255.255";
    options.discovery.requestInterval = 0.05f;
    // Fixed, and different for the two sides, so a host and a joiner in one test do not start from
    // the same seed.
    options.seed = host ? 11 : 12;
    return options;
}

TEST(HeadlessGameTest, AJoiningBotFindsTheRoomPlaysAndBothPrintTheHistory) {
    std::vector<std::string> hostLines, botLines;
    HeadlessOptions hostOptions = OnLoopback(true);
    hostOptions.discovery.port = 0;
    hostOptions.deck = "deck_4";
    HeadlessGame host(hostOptions, [&](const std::string& l) { hostLines.push_back(l); });
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;

    HeadlessOptions botOptions = OnLoopback(false);
    // The host must have started by now: it asked for port 0, so the number to search on exists
    // only once its socket is bound.
    botOptions.discovery.port = host.Discovery().AdvertisingPort();
    botOptions.bot = true;
    botOptions.name = "Robot";
    botOptions.color = "Purple";
    HeadlessGame bot(botOptions, [&](const std::string& l) { botLines.push_back(l); });
    ASSERT_TRUE(bot.Start(error)) << error;

    const FrameTime frame{0.05f, 0.05f, 0};
    // Game time runs ahead of real time: 2000 frames of 0.05 s are 100 s of play, while the pauses
    // add up to about one real second. The pause lets the sockets deliver between frames, and the
    // bound ends the loop if the bot never gets in.
    for (int i = 0; i < 2000 && (!bot.InRoom() || botLines.size() < 12); ++i) {
        host.Frame(frame);
        bot.Frame(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_TRUE(bot.InRoom());
    EXPECT_EQ(bot.Phone().Manager().deckBuilder->deckDefinition.id, "deck_4");
    EXPECT_EQ(bot.Phone().Manager().deckBuilder->fullDeckSize, host.Phone().Manager().deckBuilder->fullDeckSize);
    // 78 shows that the guest built the host's tarot deck, since a host with no deck chosen has 54
    // cards, as the census test below expects.
    EXPECT_EQ(bot.Phone().GetWorld().All<Card>().size(), 78u);
    EXPECT_NE(std::find(hostLines.begin(), hostLines.end(), "Robot joined the game."), hostLines.end());
    EXPECT_GE(botLines.size(), 12u);  // joining, the join, and the bot's moves
    // Now and then the bot rolls dice, and both phones print the roll.
    const auto rolled = [](const std::vector<std::string>& lines) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Robot rolled ", 0) == 0; });
    };
    // Lines from the first loop count too, so this may end at once. Both sides are awaited because
    // the roll can reach the two printers in different frames.
    for (int i = 0; i < 2000 && !(rolled(hostLines) && rolled(botLines)); ++i) {
        host.Frame(frame);
        bot.Frame(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(rolled(hostLines));
    EXPECT_TRUE(rolled(botLines));
    // History entries carry colour tags, which must be gone from the printed lines.
    for (const std::string& line : hostLines) EXPECT_EQ(line.find('<'), std::string::npos) << line;
    EXPECT_EQ(TableInvariants::Check(host.Phone().GetScene()), std::vector<std::string>{});
}

TEST(HeadlessGameTest, EveryEntryOfAFrameIsPrinted) {
    std::vector<std::string> lines;
    HeadlessGame host(OnLoopback(true), [&](const std::string& l) { lines.push_back(l); });
    HistoryManager& history = *host.Phone().GetScene().Get<HistoryManager>();
    // Three entries land before a single frame, so printing just the newest would lose two. The
    // third repeats the second and must still get its own line, marked (x2).
    history.AddAction("<color=#e53f2e>Ana</color> was disconnected.");
    history.AddAction("<color=#e53f2e>Ana</color> dropped cards on the <color=#ffffff>board</color>.");
    history.AddAction("<color=#e53f2e>Ana</color> dropped cards on the <color=#ffffff>board</color>.");
    host.Frame({0.05f, 0.05f, 0});
    EXPECT_EQ(lines, (std::vector<std::string>{"Ana was disconnected.", "Ana dropped cards on the board.",
                                                "Ana dropped cards on the board. (x2)"}));
}

TEST(HeadlessGameTest, ASearchSaysWhereItLooksEveryFewSecondsAndWhyItSkipsARoom) {
    std::vector<std::string> lines;
    std::string error;
    // Stays open for the whole test, so the port remains taken.
    UdpSocket silent;  // where the requests go, and nobody answers
    ASSERT_TRUE(silent.Open({"0.0.0.0", 0}, true, error)) << error;
    HeadlessOptions options = OnLoopback(false);
    options.discovery.port = silent.LocalPort();
    HeadlessGame joiner(options, [&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(joiner.Start(error)) << error;
    for (int i = 0; i < 11; ++i) joiner.Frame({1, 1, 0});
    const std::string search =
        "Searching for a room: asking 127.255.255.255 on UDP port " + std::to_string(silent.LocalPort());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), search), 3);

    lines.clear();
    DiscoveryResponse huge;
    huge.serverId = 7;
    huge.name = "Huge";
    huge.uri = *RoomUri::Parse("tcp4://127.0.0.1:1");
    huge.version = std::string(Constants::APP_VERSION);
    huge.deckDefinitionId = "deck_1";
    // The sum, 54 times 2147483647, does not fit in 32 bits. The expected message shows the total
    // held at 2147483647 instead of wrapping to a number that might pass as 1 to 200.
    huge.cardCounts = std::vector<std::int32_t>(54, std::numeric_limits<std::int32_t>::max());
    DiscoveryResponse older = huge;
    older.serverId = 8;
    older.name = "Older";
    older.version = "V 2.0.0";
    // 54 cards is an allowed size, so the version alone can rule this room out.
    older.cardCounts = std::vector<std::int32_t>(54, 1);
    // Each room is announced three times, yet two lines are expected in all: the reason is given
    // once per room.
    for (int i = 0; i < 3; ++i)
        for (const DiscoveryResponse& room : {huge, older})
            for (const auto& listener : joiner.Discovery().OnServerFound) listener(room);
    EXPECT_FALSE(joiner.Phone().Session().IsActive());
    EXPECT_TRUE(joiner.Discovery().IsSearching());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Not joining \"Huge\" at tcp4://127.0.0.1:1: its deck has 2147483647 cards, not 1 to 200",
                         "Not joining \"Older\" at tcp4://127.0.0.1:1: it runs V 2.0.0, this is V 2.1.0"}));
}

TEST(HeadlessGameTest, AHostOnATakenPortSaysWhichPortAndTheCensusCountsTheTable) {
    std::vector<std::string> lines;
    HeadlessGame first(OnLoopback(true), [&](const std::string& l) { lines.push_back(l); });
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    first.Frame({0.05f, 0.05f, 0});
    EXPECT_EQ(first.Census(), "Census: players 1 (Player good 0 ms), watchers 0, deck 54, board 0, hands 0 (0), scores (0), total 54 of 54, table sound");

    HeadlessOptions same = OnLoopback(true);
    // The port the system actually gave the first host, which is still alive and listening on it.
    same.port = first.Phone().Session().ListeningPort();
    HeadlessGame second(same, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(second.Start(error));
    EXPECT_NE(error.find("TCP port " + std::to_string(same.port)), std::string::npos) << error;
}

}  // namespace
}  // namespace felt
