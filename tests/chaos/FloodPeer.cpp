// A hostile phone for scripts/chaos: it joins a room like any phone (its own session, its own
// player), then sends valid commands as fast as it can, far beyond any gesture, history commands
// among them so that every honest phone would get a broadcast for each. It stops when the host
// drops it or its time is up, and says which.
//   felt_flood_peer HOST PORT SECONDS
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: felt_flood_peer HOST PORT SECONDS\n";
        return 2;
    }
    const std::string host = argv[1];
    const auto port = static_cast<std::uint16_t>(std::atoi(argv[2]));
    const auto limit = std::chrono::duration<double>(std::atof(argv[3]));
    felt::PhoneScene phone;
    phone.Manager().playerName = "Flooder";
    phone.Manager().colorSelection = "Red";
    // The composition does not matter to a flood; any playable one bounds the walks.
    phone.Manager().deckBuilder = std::make_shared<felt::DeckBuilder>("deck_1", std::nullopt);
    phone.Session().log = [](const std::string&) {};
    phone.Session().StartClient(host, port);
    const auto start = Clock::now();
    long sent = 0;
    bool announced = false;
    while (Clock::now() - start < limit) {
        const auto now = Clock::now();
        phone.Step({1.0f / 60, 1.0f / 60, std::chrono::duration<double>(now - start).count()});
        if (phone.GetScene().Get<felt::CustomNetworkManager>()->disconnectedScreenDue) {
            std::cout << "Flooder dropped by the host after " << sent << " commands" << std::endl;
            return 0;
        }
        if (auto commands = felt::Commands::GetCommands(phone.GetScene()); commands && phone.Manager().GetDeck()) {
            if (!announced) std::cout << "Flooder in the room, flooding" << std::endl;
            announced = true;
            Flood(*commands, phone.Manager(), sent);
        }
        std::this_thread::sleep_until(now + kFrame);
    }
    std::cout << "Flooder still connected after " << sent << " commands" << std::endl;
    return 0;
}
