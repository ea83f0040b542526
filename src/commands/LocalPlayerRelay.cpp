/*
 * Each step finds this player's hand, runs the start work when that hand is new or the registry
 * holds no local hand, and then sends whichever of name and colour still reads empty. startedHand_
 * ties the steps together: it is the shortcut for the next lookup and the mark that this hand has
 * had its start.
 */
#include "commands/LocalPlayerRelay.h"

#include "commands/Commands.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {

Hand* LocalPlayerRelay::FindLocalHand() const {
    // The hand found last time, while it lasts, saves a search through every object each frame.
    Hand* started = scene_.GetWorld().Find<Hand>(startedHand_);
    // A remembered id that finds no hand, or one that is not local, falls through to the lookup by
    // the player's commands.
    if (started != nullptr && started->IsLocalPlayer()) return started;
    auto commands = Commands::GetCommands(scene_);
    return commands ? scene_.GetWorld().Find<Hand>(commands->HandId()) : nullptr;
}

void LocalPlayerRelay::Step(const FrameTime&) {
    Hand* hand = FindLocalHand();
    if (hand == nullptr) return;
    // A phone back in its seat meets its old hand anew, after its table was taken down.
    const SceneManager* registry = scene_.Get<SceneManager>();
    if (hand->GetNetId() != startedHand_ || (registry != nullptr && registry->LocalHand() == nullptr))
        OnLocalHandStarted(*hand);
    SendMissingDetails(*hand);
}

void LocalPlayerRelay::OnLocalHandStarted(Hand& hand) {
    // Kept even without a registry; otherwise the next frame would start the same hand again and,
    // on the host, set the game up twice.
    startedHand_ = hand.GetNetId();
    if (SceneManager* registry = scene_.Get<SceneManager>())
        registry->localHand = Handle<Hand>(scene_.GetWorld(), hand.GetNetId());
    Commands commands(scene_, hand.GetNetId());
    commands.CmdSetAllHandsOnSceneManager();
    if (hand.IsServer()) commands.CmdInitGame();
}

void LocalPlayerRelay::SendMissingDetails(Hand& hand) {
    if (!hand.name.Get().empty() && !hand.color.Get().empty()) return;
    const SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr) return;
    Commands commands(scene_, hand.GetNetId());
    // A field already filled is left alone, so a hand named but without colour sends the colour
    // only.
    if (hand.name.Get().empty()) commands.CmdSetHandName(registry->playerName, hand.GetNetId());
    if (hand.color.Get().empty()) commands.CmdSetHandColor(registry->colorSelection, hand.GetNetId());
}

void LocalPlayerRelay::AnnounceJoin(Hand& hand) { Commands(scene_, hand.GetNetId()).CmdJoinHistory(hand.GetNetId()); }

}  // namespace felt
