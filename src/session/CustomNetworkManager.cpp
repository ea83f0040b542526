#include "session/CustomNetworkManager.h"

#include <algorithm>

#include "commands/CommandArguments.h"
#include "commands/CommandCode.h"
#include "commands/CommandReceiver.h"
#include "commands/HistoryArguments.h"
#include "platform/net/ArgumentWriter.h"
#include "platform/net/Writer.h"
#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "session/Reconnector.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Hand.h"

namespace felt {

CustomNetworkManager::CustomNetworkManager(Scene& scene, NetworkSession& session) : scene_(scene) {
    session.onPlayerAdded = [this](ConnectionId c, NetId p) { OnPlayerAdded(c, p); };
    session.onPlayerLeft = [this](ConnectionId c, NetId p) { OnPlayerLeft(c, p); };
    session.onPlayerAway = [this](ConnectionId c, NetId p) { OnPlayerAway(c, p); };
    session.onPlayerBack = [this](ConnectionId c, NetId p) { OnPlayerBack(c, p); };
    session.onConnectionLost = [this] { OnConnectionLost(); };
    // A stranger that never named its player never sat at the table: it keeps no seat, so that
    // connections dropped by the hundred do not fill the room with empty chairs.
    session.keepsSeat = [this](ConnectionId, NetId player) {
        SceneManager* registry = scene_.Get<SceneManager>();
        const Hand* hand = registry ? registry->FindHand(player) : nullptr;
        return hand != nullptr && !hand->name.Get().empty();
    };
}

void CustomNetworkManager::OnPlayerAdded(ConnectionId, NetId player) {
    SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* hand = registry ? registry->FindHand(player) : nullptr;
    auto commands = Commands::GetCommands(scene_);
    if (hand && commands && !hand->name.Get().empty() && !hand->color.Get().empty())
        commands->CmdJoinHistory(hand->GetNetId());
}

// Follows the links from the hand's first card through each nextCardId, and stops at a card
// without a next one or at an id the registry does not know. The scene must hold a registry, which
// OnPlayerLeft checks before calling.
std::vector<NetId> CustomNetworkManager::CardsOf(const Hand& hand) const {
    std::vector<NetId> cards;
    SceneManager* registry = scene_.Get<SceneManager>();
    const Card* card = hand.hasFirstCardId.Get() ? registry->FindCard(hand.firstCardId.Get()) : nullptr;
    // Bounds the walk even if the links form a loop: with 52 registered cards it stops after 52
    // ids.
    const std::size_t limit = registry->AllCards().size();
    while (card != nullptr && cards.size() < limit) {
        cards.push_back(card->GetNetId());
        card = card->hasNextCardId.Get() ? registry->FindCard(card->nextCardId.Get()) : nullptr;
    }
    return cards;
}

void CustomNetworkManager::OnPlayerLeft(ConnectionId, NetId playerId) {
    SceneManager* registry = scene_.Get<SceneManager>();
    HistoryManager* history = scene_.Get<HistoryManager>();
    auto commands = Commands::GetCommands(scene_);
    Hand* player = registry ? registry->FindHand(playerId) : nullptr;
    if (player == nullptr || history == nullptr || !commands) return;

    // The host's own copy of each entry is written inside the sending call, while the hand exists.
    // A connection that never named its player was never announced, and its end is no news.
    if (!player->name.Get().empty()) commands->CmdLeaveHistory(playerId);
    const std::vector<NetId> cards = CardsOf(*player);
    if (player->hasFirstCardId.Get()) DropCards(*player, cards);
    ReleaseCardsHeldBy(playerId);

    // The hand goes, and the cards in it went with it: they have been replaced on the board.
    scene_.GetWorld().Destroy(playerId);
    if (CommandReceiver* receiver = scene_.Get<CommandReceiver>()) receiver->Forget(playerId);
    commands->CmdSetAllHandsOnSceneManager();
    commands->CmdSetAllCardsOnSceneManager();
}

// Each copy is made from the original's definition id and initial index, so the originals must
// still exist while the copies are requested. An id the registry no longer finds gets no copy.
void CustomNetworkManager::DropCards(const Hand& player, const std::vector<NetId>& cards) {
    SceneManager& registry = *scene_.Get<SceneManager>();
    auto commands = Commands::GetCommands(scene_);
    commands->CmdPlaySoundOnAllClient(std::int32_t(Constants::SoundType::MoveCard));
    commands->CmdDropCardsHistory(player.GetNetId());
    for (NetId id : cards)
        if (const Card* card = registry.FindCard(id))
            commands->CmdInstantiateCard(card->cardDefinitionId.Get(), card->initialIndex.Get());
    // The lost cards go before their copies come, so that no phone ever holds more cards than
    // the game has (phones refuse a host that spawns more).
    for (NetId id : cards) scene_.GetWorld().Destroy(id);
    commands->CmdSpawnMissingCards();
}

// A card the leaving player was dragging on the board or the deck would stay held for ever.
void CustomNetworkManager::ReleaseCardsHeldBy(NetId player) {
    for (Card* card : scene_.GetWorld().All<Card>()) {
        // Both fields must match, so a card that another player is dragging stays with him.
        if (!card->isBeeingDragged.Get() || card->handDraggingIt.Get() != player) continue;
        card->isBeeingDragged.Set(false);
        card->handDraggingIt.Set(Constants::DEFAULT_UINT);
    }
}

// The hand and its linked cards stay untouched, so that OnPlayerBack can find the hand again under
// the same id.
void CustomNetworkManager::OnPlayerAway(ConnectionId, NetId player) {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (registry != nullptr && registry->FindHand(player) != nullptr) ReleaseCardsHeldBy(player);
}

void CustomNetworkManager::OnPlayerBack(ConnectionId connection, NetId player) {
    SceneManager* registry = scene_.Get<SceneManager>();
    auto commands = Commands::GetCommands(scene_);
    if (registry == nullptr || registry->FindHand(player) == nullptr || !commands) return;
    // His phone's history goes on from before the host died: it learns here what happened.
    if (const auto it = std::find(resumed_.begin(), resumed_.end(), player); it != resumed_.end()) {
        resumed_.erase(it);
        Writer args;
        ArgumentWriter::Encode(HistoryArguments{commands->HandId(), 0, 0, 1}, args);
        scene_.Get<NetworkSession>()->SendBroadcastTo(connection, commands->HandId(),
                                                      std::uint32_t(told_), args);
    }
    commands->CmdBackHistory(player);
    commands->CmdSetAllHandsOnSceneManager();
    commands->CmdSetAllCardsOnSceneManager();
}

void CustomNetworkManager::OnConnectionLost() {
    // When TakeOver returns true the table stays up and nothing ends here.
    if (Reconnector* reconnector = scene_.Get<Reconnector>(); reconnector && reconnector->TakeOver()) return;
    EndOnGameOver();
}

void CustomNetworkManager::EndOnGameOver() {
    // Set before the callback runs, so the flag already holds when onGameLost is called.
    disconnectedScreenDue = true;
    if (onGameLost)
        onGameLost();
    else
        CleanTableObjects();
}

void CustomNetworkManager::CleanTableObjects() {
    scene_.GetWorld().DestroyAll();
    // The registry is emptied as well, since its entries would otherwise refer to objects that
    // were just destroyed.
    if (SceneManager* registry = scene_.Get<SceneManager>()) {
        registry->localHand = {};
        registry->SetAllCards({});
        registry->SetAllHands({});
    }
    if (HistoryManager* history = scene_.Get<HistoryManager>()) history->CleanHistory();
}

}  // namespace felt
