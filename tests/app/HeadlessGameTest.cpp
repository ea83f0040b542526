#include "app/HeadlessGame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "commands/TableInvariants.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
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
    botOptions.discovery.port = host.Discovery().AdvertisingPort();
    botOptions.bot = true;
    botOptions.name = "Robot";
    botOptions.color = "Purple";
    HeadlessGame bot(botOptions, [&](const std::string& l) { botLines.push_back(l); });
    ASSERT_TRUE(bot.Start(error)) << error;

    const FrameTime frame{0.05f, 0.05f, 0};
    for (int i = 0; i < 2000 && (!bot.InRoom() || botLines.size() < 12); ++i) {
        host.Frame(frame);
        bot.Frame(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_TRUE(bot.InRoom());
    EXPECT_EQ(bot.Phone().Manager().deckBuilder->deckDefinition.id, "deck_4");
    EXPECT_EQ(bot.Phone().Manager().deckBuilder->fullDeckSize, host.Phone().Manager().deckBuilder->fullDeckSize);
    EXPECT_EQ(bot.Phone().GetWorld().All<Card>().size(), 78u);
    EXPECT_NE(std::find(hostLines.begin(), hostLines.end(), "Robot joined the game."), hostLines.end());
    EXPECT_GE(botLines.size(), 12u);  // joining, the join, and the bot's moves
    for (const std::string& line : hostLines) EXPECT_EQ(line.find('<'), std::string::npos) << line;
    EXPECT_EQ(TableInvariants::Check(host.Phone().GetScene()), std::vector<std::string>{});
}

}  // namespace
}  // namespace felt
