// A hostile phone for scripts/chaos: it joins a room like any phone (its own session, its own
// player), then sends valid commands as fast as it can, far beyond any gesture, history commands
// among them so that every honest phone would get a broadcast for each. When the host drops it,
// it comes back half a second later, until its time is up; it says each time.
// With --silent it is 64 phones instead, each of its own loopback address (127.0.1.1 to
// 127.0.1.64), that open a connection and never say a word; the 64 are opened anew every two
// seconds, as the host closes them.
//   felt_flood_peer [--silent] HOST PORT SECONDS
#include <asio.hpp>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/PhoneScene.h"
#include "catalogue/DeckBuilder.h"
#include "commands/Commands.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "table/Deck.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCommandsPerFrame = 4000;
constexpr auto kFrame = std::chrono::microseconds(16667);

// The commands of one frame of flood, all of them valid and sent as the peer's own player.
void Flood(felt::Commands& commands, felt::SceneManager& registry, long& sent) {
    const felt::Deck* deck = registry.GetDeck();
    const std::uint32_t card = deck && deck->hasFirstCardId.Get() ? deck->firstCardId.Get() : 0;
    for (int i = 0; i < kCommandsPerFrame; ++i, ++sent) {
        if (i % 2 == 0) {
            commands.CmdSetHandHoldingCard(commands.HandId(), card, i % 4 == 0);
        } else {
            commands.CmdFlipDeckHistory(commands.HandId());
        }
    }
}

// One visit: joins, floods until dropped or until `end`. True when the host dropped it.
bool Visit(const std::string& host, std::uint16_t port, Clock::time_point end, long& sent) {
    felt::PhoneScene phone;
    phone.Manager().playerName = "Flooder";
    phone.Manager().colorSelection = "Red";
    // The composition does not matter to a flood; any playable one bounds the walks.
    phone.Manager().deckBuilder = std::make_shared<felt::DeckBuilder>("deck_1", std::nullopt);
    phone.Session().log = [](const std::string&) {};
    phone.Session().StartClient(host, port);
    const auto start = Clock::now();
    bool announced = false;
    while (Clock::now() < end) {
        const auto now = Clock::now();
        phone.Step({1.0f / 60, 1.0f / 60, std::chrono::duration<double>(now - start).count()});
        if (phone.GetScene().Get<felt::CustomNetworkManager>()->disconnectedScreenDue) {
            std::cout << "Flooder dropped by the host after " << sent << " commands" << std::endl;
            return true;
        }
        if (auto commands = felt::Commands::GetCommands(phone.GetScene()); commands && phone.Manager().GetDeck()) {
            if (!announced) std::cout << "Flooder in the room, flooding" << std::endl;
            announced = true;
            Flood(*commands, phone.Manager(), sent);
        }
        std::this_thread::sleep_until(now + kFrame);
    }
    return false;
}

// Holds 64 connections that never say a word, from 64 addresses, renewed every two seconds.
int HoldSilentSockets(const std::string& host, std::uint16_t port, Clock::time_point end) {
    constexpr int kSockets = 64;
    asio::io_context io;
    while (Clock::now() < end) {
        std::vector<asio::ip::tcp::socket> held;
        for (int k = 0; k < kSockets; ++k) {
            asio::error_code ec;
            asio::ip::tcp::socket socket(io);
            socket.open(asio::ip::tcp::v4(), ec);
            socket.bind({asio::ip::make_address("127.0.1." + std::to_string(k + 1)), 0}, ec);
            socket.connect({asio::ip::make_address(host), port}, ec);
            if (!ec) held.push_back(std::move(socket));
        }
        std::cout << "held " << held.size() << std::endl;
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool silent = argc == 5 && std::string(argv[1]) == "--silent";
    if (silent) ++argv, --argc;
    if (argc != 4) {
        std::cerr << "usage: felt_flood_peer [--silent] HOST PORT SECONDS\n";
        return 2;
    }
    const std::string host = argv[1];
    const auto port = static_cast<std::uint16_t>(std::atoi(argv[2]));
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::atof(argv[3])));
    if (silent) return HoldSilentSockets(host, port, end);
    long sent = 0;
    int drops = 0;
    // A dropped flooder comes back, as a hostile phone would.
    while (Clock::now() < end && Visit(host, port, end, sent)) {
        ++drops;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::cout << "Flooder done: dropped " << drops << " times, " << sent << " commands in all" << std::endl;
    return 0;
}
