// Headless phones joining a room by its address over real TCP on loopback (the host listens on
// every IPv4 and IPv6 loopback address, a port of the system's choosing): by IPv4, IPv6, host
// name and join link; a refusal or an address that never answers ends the run with its reason.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/HeadlessGame.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {
namespace {

HeadlessOptions Host(int players = 16, const std::string& code = {}) {
    HeadlessOptions options;
    options.host = true;
    options.listenAddress = "::";  // IPv6 and IPv4 alike
    options.port = 0;
    options.players = players;
    options.roomCode = code;
    options.discovery.port = 0;
    options.discovery.broadcastAddress = "127.255.255.255";
    return options;
}

HeadlessOptions JoinAt(const std::string& address, const std::string& code = {}) {
    HeadlessOptions options;
    options.host = false;
    options.joinAddress = address;
    options.roomCode = code;
    options.name = "Guest";
    options.discovery.broadcastAddress = "127.255.255.255";
    return options;
}

// Frames both phones until `done` or the frames run out; simulated time, 20 frames a second.
template <typename Done>
bool RunBoth(HeadlessGame& host, HeadlessGame& guest, Done done, int frames = 400) {
    const FrameTime frame{0.05f, 0.05f, 0};
    for (int i = 0; i < frames && !done(); ++i) {
        host.Frame(frame);
        guest.Frame(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

TEST(JoinByAddressTest, ARoomIsJoinedByIPv4IPv6HostNameAndLink) {
    std::vector<std::string> lines;
    HeadlessGame host(Host(), [&](const std::string& l) { lines.push_back(l); });
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    const std::string port = std::to_string(host.Phone().Session().ListeningPort());
    for (const std::string& address : {"127.0.0.1:" + port, "[::1]:" + port, "localhost:" + port,
                                       "felt://127.0.0.1:" + port + "/?room=Gaming%20room&v=V%202.1.0"}) {
        std::vector<std::string> guestLines;
        HeadlessGame guest(JoinAt(address), [&](const std::string& l) { guestLines.push_back(l); });
        ASSERT_TRUE(guest.Start(error)) << address << ": " << error;
        EXPECT_TRUE(RunBoth(host, guest, [&] { return guest.InRoom(); })) << address;
        EXPECT_EQ(guest.Phone().Manager().deckBuilder->deckDefinition.id, "deck_1") << address;
        guest.Phone().Session().Stop();
        RunBoth(host, guest, [&] { return host.Phone().GetWorld().All<Hand>().size() == 1; });
    }
}

TEST(JoinByAddressTest, BadTextIsRefusedAtOnceWithOneLine) {
    for (const char* text : {"bad host", "host:99999", "felt://host/?code=12"}) {
        HeadlessGame guest(JoinAt(text), [](const std::string&) {});
        std::string error;
        EXPECT_FALSE(guest.Start(error)) << text;
        EXPECT_NE(error.find(text), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// A full room, a private room without its code and one with it, each from the guest's side.
TEST(JoinByAddressTest, ARefusalEndsTheRunWithItsReason) {
    const struct {
        int players;
        const char* roomCode;
        const char* givenCode;
        const char* line;  // nullptr: seated
    } cases[] = {
        {1, "", "", "Disconnected: The room is full (1/1)."},
        {4, "2468", "", "Disconnected: This room code is wrong."},
        {4, "2468", "1357", "Disconnected: This room code is wrong."},
        {4, "2468", "2468", nullptr},
    };
    for (const auto& c : cases) {
        HeadlessGame host(Host(c.players, c.roomCode), [](const std::string&) {});
        std::string error;
        ASSERT_TRUE(host.Start(error)) << error;
        const std::string address = "127.0.0.1:" + std::to_string(host.Phone().Session().ListeningPort());
        std::vector<std::string> lines;
        HeadlessGame guest(JoinAt(address, c.givenCode), [&](const std::string& l) { lines.push_back(l); });
        ASSERT_TRUE(guest.Start(error)) << error;
        ASSERT_TRUE(RunBoth(host, guest, [&] { return guest.InRoom() || guest.Lost(); })) << c.givenCode;
        if (c.line == nullptr) {
            EXPECT_TRUE(guest.InRoom());
            continue;
        }
        EXPECT_TRUE(guest.Lost());
        EXPECT_EQ(guest.EndLine(), c.line);
    }
}

TEST(JoinByAddressTest, AnAddressThatNeverAnswersGivesUpWithinFiveSeconds) {
    // A listener on loopback that takes connections and never says a word.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof local;
    getsockname(silent, reinterpret_cast<sockaddr*>(&local), &length);

    std::vector<std::string> lines;
    HeadlessGame guest(JoinAt("127.0.0.1:" + std::to_string(ntohs(local.sin_port))),
                       [&](const std::string& l) { lines.push_back(l); });
    std::string error;
    ASSERT_TRUE(guest.Start(error)) << error;
    const FrameTime frame{0.05f, 0.05f, 0};
    int frames = 0;
    for (; frames < 200 && lines.size() < 2; ++frames) {
        guest.Frame(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    close(silent);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(frames * 0.05f, 5.1f);
    EXPECT_EQ(lines[1].rfind("Cannot join the room at 127.0.0.1:", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("The room could not be reached."), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace felt
