/*
 * Builds one line of text from the state of the scene. Line adds up the sizes that decks, boards
 * and hands report, lists each hand's count, score and connection, and closes with the verdict of
 * TableInvariants. The total rests on those size fields, not on a count of the Card objects.
 */
#include "app/TableCensus.h"

#include <vector>

#include "commands/TableInvariants.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/ConnectionMark.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

std::string TableCensus::Link(const Hand& hand) {
    const ConnectionMark::Kind kind = ConnectionMark::FromValue(hand.connectionMark.Get());
    std::string link = hand.name.Get() + " " + std::string(ConnectionMark::Name(kind));
    // A reconnecting player's entry ends with the mark's name and gives no time.
    if (kind != ConnectionMark::Kind::Reconnecting) link += " " + std::to_string(hand.roundTripMs.Get()) + " ms";
    return link;
}

std::string TableCensus::Line(Scene& scene) {
    World& world = scene.GetWorld();
    const SceneManager* registry = scene.Get<SceneManager>();
    std::int64_t deck = 0, board = 0, hands = 0;
    for (const Deck* d : world.All<Deck>()) deck += d->size.Get();
    for (const Board* b : world.All<Board>()) board += b->size.Get();
    std::string perHand, scores, links;
    const std::vector<Hand*> players = world.All<Hand>();
    // One pass fills all three lists, so the same position in each belongs to the same hand.
    for (const Hand* hand : players) {
        hands += hand->size.Get();
        perHand += (perHand.empty() ? "" : " ") + std::to_string(hand->size.Get());
        scores += (scores.empty() ? "" : " ") + std::to_string(hand->score.Get());
        links += (links.empty() ? "" : ", ") + Link(*hand);
    }
    // A scene without a session counts 0 watchers, and one without a registry prints a full deck
    // of 0.
    const NetworkSession* session = scene.Get<NetworkSession>();
    const int watchers = session ? session->WatcherCount() : 0;
    std::string line = "Census: players " + std::to_string(players.size()) + " (" + links + "), watchers " +
                       std::to_string(watchers) + ", deck " +
                       std::to_string(deck) +
                       ", board " + std::to_string(board) + ", hands " + std::to_string(hands) + " (" + perHand +
                       "), scores (" + scores + "), total " + std::to_string(deck + board + hands) + " of " +
                       std::to_string(registry ? registry->FullDeckSize() : 0);
    const std::vector<std::string> broken = TableInvariants::Check(scene);
    if (broken.empty()) return line + ", table sound";
    line += ", table broken: " + broken.front();
    // The first broken rule is already in the line, so three of them print the first "(and 2
    // more)".
    if (broken.size() > 1) line += " (and " + std::to_string(broken.size() - 1) + " more)";
    return line;
}

}  // namespace felt
