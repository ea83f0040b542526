// Turns the session's connection events into game behaviour. On the host: a joining player with a
// name and a colour is announced; a leaving player is logged, the cards in his hand come back
// face down on the board so that no card is lost, and cards he was holding elsewhere are let go.
// On a phone whose connection ends by itself: the table is taken down and the disconnected screen
// is shown (or, without screens, is marked due).
#pragma once

#include <functional>
#include <vector>

#include "commands/CommandCode.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Hand;
class NetworkSession;
class Scene;

class CustomNetworkManager {
public:
    CustomNetworkManager(Scene& scene, NetworkSession& session);

    void OnPlayerAdded(ConnectionId connection, NetId player);
    void OnPlayerLeft(ConnectionId connection, NetId player);
    // A player whose connection was lost keeps his seat and his cards; what he held on the
    // table is let go.
    void OnPlayerAway(ConnectionId connection, NetId player);
    // His phone took the seat back: the history says so, every phone refreshes its registry.
    void OnPlayerBack(ConnectionId connection, NetId player);
    // A phone in a game first tries to take its seat back (Reconnector); then, or otherwise, the
    // game ends on the disconnected screen.
    void OnConnectionLost();
    // The room was resumed by a host started again: each of these players is told so when his
    // phone takes his seat back.
    // `told`: the history broadcast each is sent (a resume, or a hand-over to this phone).
    void MarkResumed(std::vector<NetId> players, BroadcastCode told = BroadcastCode::RpcResumedHistory) {
        resumed_ = std::move(players);
        told_ = told;
    }
    void EndOnGameOver();

    // Destroys every table object of this phone and clears its history.
    void CleanTableObjects();

    // Set when the connection ended by itself; a phone without screens (headless) reads it.
    bool disconnectedScreenDue = false;
    // The game's way to the disconnected screen, which also takes the table down; without it the
    // table objects are destroyed here.
    std::function<void()> onGameLost;

private:
    // The cards of the hand's chain, first to last, at most as many as the game has.
    std::vector<NetId> CardsOf(const Hand& hand) const;
    void DropCards(const Hand& player, const std::vector<NetId>& cards);
    void ReleaseCardsHeldBy(NetId player);

    Scene& scene_;
    std::vector<NetId> resumed_;
    BroadcastCode told_ = BroadcastCode::RpcResumedHistory;
};

}  // namespace felt
