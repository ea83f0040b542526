/*
 * Turns two broadcasts into what this phone shows: a score change becomes a history entry, a dice
 * roll goes to the tray and the history. Handle picks the routine by code, and each routine
 * decodes and checks its arguments before it touches the scene.
 */
#include "commands/ToolBroadcasts.h"

#include "commands/Dice.h"
#include "commands/DiceTray.h"
#include "commands/ToolArguments.h"
#include "history/HistoryManager.h"
#include "platform/net/ArgumentReader.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {

// True means the code was recognised, even when the arguments were then dropped.
bool ToolBroadcasts::Handle(Scene& scene, BroadcastCode code, Reader& args) {
    switch (code) {
        case BroadcastCode::RpcScoreHistory:
            ScoreHistory(scene, args);
            return true;
        case BroadcastCode::RpcDiceRolled:
            DiceRolled(scene, args);
            return true;
        default:
            return false;
    }
}

void ToolBroadcasts::ScoreHistory(Scene& scene, Reader& args) {
    ScoreHistoryArguments in;
    if (!ArgumentReader::Decode(args, in)) return;
    SceneManager* registry = scene.Get<SceneManager>();
    HistoryManager* history = scene.Get<HistoryManager>();
    const Hand* player = registry ? registry->FindHand(in.handId) : nullptr;
    if (player == nullptr || history == nullptr) return;
    history->AddAction(history->ScoreChanged(*player, in.from, in.to));
}

void ToolBroadcasts::DiceRolled(Scene& scene, Reader& args) {
    DiceRolledArguments in;
    if (!ArgumentReader::Decode(args, in) || !Dice::IsRoll(in.count, in.sides)) return;
    // Serialize has clamped count to 0..kMaxDice, so begin() + count stays inside the array.
    DiceTray::Roll roll{in.playerId, in.sides, {in.faces.begin(), in.faces.begin() + in.count}};
    // One face outside 1..sides drops the whole roll: with 6 sides, a 0 or a 7 does.
    for (const int face : roll.faces)
        if (face < 1 || face > in.sides) return;
    // The tray needs no hand, so the roll shows even when the player is not found.
    if (DiceTray* tray = scene.Get<DiceTray>()) tray->Show(roll);
    SceneManager* registry = scene.Get<SceneManager>();
    HistoryManager* history = scene.Get<HistoryManager>();
    const Hand* player = registry ? registry->FindHand(in.playerId) : nullptr;
    if (player != nullptr && history != nullptr) history->AddAction(history->Rolled(*player, roll.sides, roll.faces));
}

}  // namespace felt
