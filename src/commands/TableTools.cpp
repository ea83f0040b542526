/*
 * Decodes tool commands, runs their bodies and reports whether the code was a tool's and why it
 * was refused. The bodies test OnHost themselves because they can also be called without Run.
 * Scores work in two steps that share runStarts_: SetScore notes where a run of changes began, and
 * ScoreSettled ends the run and broadcasts the difference.
 */
#include "commands/TableTools.h"

#include <algorithm>

#include "commands/Broadcasts.h"
#include "commands/CardMoves.h"
#include "commands/Dice.h"
#include "commands/HandSort.h"
#include "commands/TableRandom.h"
#include "commands/ToolArguments.h"
#include "commands/UndoRecord.h"
#include "platform/net/ArgumentReader.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {

namespace {
constexpr const char* kMalformed = "its arguments do not read";
}  // namespace

TableTools::Outcome TableTools::Run(ConnectionId, NetId playerId, CommandCode code, Reader& args) {
    using C = CommandCode;
    switch (code) {
        case C::CmdSortOwnHand:
            SortOwnHand(playerId);
            return {true, {}};
        case C::CmdSetScore: {
            SetScoreArguments in;
            if (!ArgumentReader::Decode(args, in)) return {true, kMalformed};
            SetScore(in.handId, in.score);
            return {true, {}};
        }
        case C::CmdScoreSettled: {
            ScoreSettledArguments in;
            if (!ArgumentReader::Decode(args, in)) return {true, kMalformed};
            // The entry is about in.handId but is sent through the player who settled it, and the
            // two may differ.
            ScoreSettled(in.handId, playerId);
            return {true, {}};
        }
        case C::CmdResetScores:
            // Part of a reset of the game, which any player may ask for.
            ResetScores();
            return {true, {}};
        case C::CmdRollDice: {
            RollDiceArguments in;
            if (!ArgumentReader::Decode(args, in)) return {true, kMalformed};
            // Checked here as well as in RollDice, which would return silently, so that the sender
            // can be given a reason.
            if (!Dice::IsRoll(in.count, in.sides)) return {true, "no such roll"};
            RollDice(playerId, in.count, in.sides);
            return {true, {}};
        }
        // Leaves args unread for whoever handles the code next.
        default:
            return {false, {}};
    }
}

// True also means that the registry and the hand exist, which lets SetScore and ScoreSettled
// dereference them without another test.
bool TableTools::OnHost(NetId handId) {
    SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* hand = registry ? registry->FindHand(handId) : nullptr;
    return hand != nullptr && hand->IsServer();
}

void TableTools::SortOwnHand(NetId handId) {
    if (!OnHost(handId)) return;
    CardMoves moves(scene_);
    HandSort(scene_, moves).SortHand(handId);
    // The sort bypasses HostCommands::Undoable, so what is remembered for this hand may no longer
    // fit its new order.
    UndoRecord::Of(scene_).Forget(handId);
}

void TableTools::SetScore(NetId handId, std::int32_t score) {
    if (!OnHost(handId)) return;
    Hand& hand = *scene_.Get<SceneManager>()->FindHand(handId);
    // Keeps the first value of a run and must come before Set: going 10, 11, 12 leaves 10 as the
    // start.
    runStarts_.try_emplace(handId, hand.score.Get());
    hand.score.Set(std::clamp(score, Hand::MIN_SCORE, Hand::MAX_SCORE));
}

void TableTools::ScoreSettled(NetId handId, NetId through) {
    const auto run = runStarts_.find(handId);
    if (run == runStarts_.end()) return;
    const std::int32_t from = run->second;
    // Erased before the host test, so a hand that has left keeps no run behind. The start was
    // copied out first because erasing invalidates the iterator.
    runStarts_.erase(run);
    if (!OnHost(handId)) return;
    const std::int32_t to = scene_.Get<SceneManager>()->FindHand(handId)->score.Get();
    // A run that ends where it began, such as 10, 11, 10, is not told.
    if (from != to) Broadcasts(scene_, through).Send(BroadcastCode::RpcScoreHistory, ScoreHistoryArguments{handId, from, to});
}

void TableTools::ResetScores() {
    // Open runs are dropped, so a settle that arrives after the reset finds none and tells
    // nothing.
    runStarts_.clear();
    for (Hand* hand : scene_.GetWorld().All<Hand>())
        if (hand->IsServer()) hand->score.Set(0);
}

void TableTools::RollDice(NetId playerId, int count, int sides) {
    if (!OnHost(playerId) || !Dice::IsRoll(count, sides)) return;
    DiceRolledArguments rolled;
    rolled.playerId = playerId;
    rolled.sides = sides;
    rolled.count = count;
    const std::vector<int> faces = Dice::Roll(TableRandom::Of(scene_), count, sides);
    // std::copy does not check the size of rolled.faces; it relies on the count having passed
    // IsRoll above.
    std::copy(faces.begin(), faces.end(), rolled.faces.begin());
    Broadcasts(scene_, playerId).Send(BroadcastCode::RpcDiceRolled, rolled);
}

}  // namespace felt
