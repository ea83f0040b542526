// A headless phone that keeps its device token in a file: killed and started again, it takes back
// the seat the room kept for it, hand and cards, instead of coming back as a stranger.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "app/HeadlessGame.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {
namespace {

// Port 0 lets the system pick a free port, so runs side by side don't collide; the test reads the
// real one back with ListeningPort().
HeadlessOptions Host() {
    HeadlessOptions options;
    options.host = true;
    options.listenAddress = "127.0.0.1";
    options.port = 0;
    options.discovery.port = 0;
    options.discovery.broadcastAddress = "127.255.255.255";
    return options;
}

HeadlessOptions Guest(std::uint16_t port, const std::filesystem::path& tokenFile) {
    HeadlessOptions options;
    options.host = false;
    options.joinAddress = "127.0.0.1:" + std::to_string(port);
    options.name = "Guest";
    options.tokenFile = tokenFile.string();
    options.discovery.broadcastAddress = "127.255.255.255";
    return options;
}

// Gives each game one frame in turn, with a real pause so that traffic between them can arrive. It
// gives up after 400 rounds, at least 0.2 s of sleep. done is asked before each round and once
// more at the end, so a condition met in the last round still counts.
bool RunBoth(HeadlessGame& host, HeadlessGame& guest, const std::function<bool()>& done) {
    const FrameTime frame{0.05f, 0.05f, 0};
    for (int i = 0; i < 400 && !done(); ++i) {
        host.Frame(frame);
        guest.Frame(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

// A file that can't be opened reads as an empty string, so a missing token file shows up as a
// failed search for "deviceToken".
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TokenFileTest, AHeadlessPhoneStartedAgainWithItsTokenFileTakesItsSeatBack) {
    const auto folder = std::filesystem::temp_directory_path() / ("felt-token-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto tokenFile = folder / "bot.token";
    // Declared before host, whose callback holds a reference to it: locals are destroyed in
    // reverse order, so it outlives the host.
    std::vector<std::string> lines;
    HeadlessGame host(Host(), [&](const std::string& l) { lines.push_back(l); });
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    const std::uint16_t port = host.Phone().Session().ListeningPort();
    // Counts afresh on each call, so the check near the end sees the room after the second join.
    const auto hands = [&] { return host.Phone().GetWorld().All<Hand>().size(); };

    NetId seat = 0;
    {
        HeadlessGame guest(Guest(port, tokenFile), [](const std::string&) {});
        ASSERT_TRUE(guest.Start(error)) << error;
        ASSERT_TRUE(RunBoth(host, guest, [&] { return guest.InRoom(); }));
        // The id is copied out because the guest and its hand are gone once this block ends, while
        // the host runs on.
        seat = guest.Phone().Manager().LocalHand()->GetNetId();
        // Killed: its network goes with it, and no word of leaving reaches the host.
        guest.Phone().Session().SetOffline(true);
    }
    const std::string kept = Read(tokenFile);
    EXPECT_NE(kept.find("deviceToken"), std::string::npos);
    HeadlessGame again(Guest(port, tokenFile), [](const std::string&) {});
    ASSERT_TRUE(again.Start(error)) << error;
    ASSERT_TRUE(RunBoth(host, again, [&] { return again.InRoom(); }));
    EXPECT_EQ(again.Phone().Manager().LocalHand()->GetNetId(), seat);
    // The same two hands as before the kill: a returning guest taken for a newcomer would not get
    // its old hand back and could leave an extra one.
    EXPECT_EQ(hands(), 2u);
    // An unchanged file shows that the second start used the stored token and did not write a new
    // one.
    EXPECT_EQ(Read(tokenFile), kept);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace felt
