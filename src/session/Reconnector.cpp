#include "session/Reconnector.h"

#include <algorithm>

#include "catalogue/DeckBuilder.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/DiscoveryResponse.h"
#include "table/Constants.h"

namespace felt {

bool Reconnector::TakeOver() {
    if (reconnecting_ && session_.LostForGood()) {
        // Another room that holds no seat for this phone: the room's own address is tried on.
        if (askingElsewhere_) {
            refused_.push_back({session_.ServerHost(), session_.ServerPort()});
            askingElsewhere_ = false;
            return true;
        }
        reconnecting_ = false;  // refused: no seat to take back
    }
    if (reconnecting_) {
        // The old address did not take the phone back: the room may be elsewhere now.
        if (!lookedForRoom_ && lookForRoom) lookForRoom();
        lookedForRoom_ = true;
        return true;
    }
    if (session_.LostForGood()) return false;
    SceneManager* registry = scene_.Get<SceneManager>();
    // A watcher has no seat, but comes back to watch as he first came.
    const bool watcher = session_.WantsToWatch();
    if (registry == nullptr || (registry->LocalHand() == nullptr && !watcher) || session_.ServerHost().empty() ||
        session_.Limits().seatGrace <= 0)
        return false;
    reconnecting_ = true;
    elapsed_ = 0;
    sinceAttempt_ = RETRY_INTERVAL;  // the first attempt goes at the next frame
    home_ = {session_.ServerHost(), session_.ServerPort()};
    elsewhere_.clear();
    refused_.clear();
    askingElsewhere_ = false;
    lookedForRoom_ = false;
    TakeTableDown();
    return true;
}

// The host sends the whole table again with the seat; what this phone held is gone meanwhile.
void Reconnector::TakeTableDown() {
    scene_.GetWorld().DestroyAll();
    if (SceneManager* registry = scene_.Get<SceneManager>()) {
        registry->localHand = {};
        registry->SetAllCards({});
        registry->SetAllHands({});
    }
}

float Reconnector::SecondsLeft() const {
    return reconnecting_ ? std::max(0.0f, session_.Limits().seatGrace - elapsed_) : 0.0f;
}

void Reconnector::Consider(const DiscoveryResponse& room) {
    if (!reconnecting_) {
        // The room this phone sits in, answering a search: known by its name from now on.
        if (session_.IsActive() && !session_.IsHost() && room.uri.host == session_.ServerHost() &&
            room.uri.port == session_.ServerPort())
            roomName = room.name;
        return;
    }
    if (room.version != Constants::APP_VERSION) return;
    if (!roomName.empty() && room.name != roomName) return;
    // The same deck, card for card: the phone rebuilt it from its room's announcement.
    const SceneManager* registry = scene_.Get<SceneManager>();
    const DeckBuilder* deck = registry ? registry->deckBuilder.get() : nullptr;
    if (deck == nullptr || room.deckDefinitionId != deck->deckDefinition.id ||
        (room.cardCounts && *room.cardCounts != deck->deckDefinition.cardsCount))
        return;
    const Address at{room.uri.host, room.uri.port};
    const auto known = [&at](const std::vector<Address>& list) {
        return std::find(list.begin(), list.end(), at) != list.end();
    };
    if (at == home_ || known(elsewhere_) || known(refused_)) return;
    elsewhere_.push_back(at);
}

void Reconnector::Step(const FrameTime& frame) {
    if (!reconnecting_) return;
    elapsed_ += frame.deltaTime;
    sinceAttempt_ += frame.deltaTime;
    const SceneManager* registry = scene_.Get<SceneManager>();
    const bool watchingAgain = session_.IsWatching() && scene_.GetWorld().Count() > 0;
    if ((registry != nullptr && registry->LocalHand() != nullptr) || watchingAgain) {
        reconnecting_ = false;  // back in the seat, or watching again, wherever the room is now
        askingElsewhere_ = false;
        return;
    }
    if (elapsed_ > session_.Limits().seatGrace) {
        reconnecting_ = false;
        session_.Stop();
        if (CustomNetworkManager* network = scene_.Get<CustomNetworkManager>()) network->EndOnGameOver();
        return;
    }
    // An attempt under way is let run: starting again would end it with a leave, which gives
    // the seat up. One that failed ended the session.
    if (session_.IsActive() || sinceAttempt_ < RETRY_INTERVAL) return;
    sinceAttempt_ = 0;
    Attempt();
}

// A room found elsewhere is asked as soon as it is known; the old address in between.
void Reconnector::Attempt() {
    if (!askingElsewhere_ && !elsewhere_.empty()) {
        const Address at = elsewhere_.front();
        elsewhere_.erase(elsewhere_.begin());
        askingElsewhere_ = true;
        return session_.RejoinAt(at.host, at.port);
    }
    // A room elsewhere that could not be reached is no more likely to be this one than before.
    if (askingElsewhere_) refused_.push_back({session_.ServerHost(), session_.ServerPort()});
    askingElsewhere_ = false;
    session_.RejoinAt(home_.host, home_.port);
}

}  // namespace felt
