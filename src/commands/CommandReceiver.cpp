/*
 * Takes a command that reached the host and offers it to five runners in turn, for setup, table
 * moves, player details, relays and tools, until one claims it. A runner decodes the arguments,
 * checks them against the sender, then runs the player's HostCommands body, sets a field of the
 * hand, or sends a broadcast. For a move the teller is called before the body, while the card
 * still lies in the pile it leaves. Bodies, announced joins, wordings and deck pace are kept per
 * player between commands, until Forget drops them.
 */
#include "commands/CommandReceiver.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "commands/Broadcasts.h"
#include "commands/CommandArguments.h"
#include "commands/DeckPace.h"
#include "commands/DistinctPlayers.h"
#include "commands/HistoryArguments.h"
#include "commands/HostCommands.h"
#include "commands/ReachableMoves.h"
#include "platform/net/ArgumentReader.h"
#include "platform/net/Reader.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Hand.h"
#include "table/PlayerName.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr const char* kMalformed = "its arguments do not read";
constexpr const char* kOtherHand = "the card is in another hand";
}  // namespace

CommandReceiver::CommandReceiver(Scene& scene) : scene_(scene), tools_(scene), teller_(scene) {}

// Defined here because the header only declares HostCommands, and destroying the unique_ptrs in
// bodies_ needs the complete type.
CommandReceiver::~CommandReceiver() = default;

void CommandReceiver::Log(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

// The map slot starts as null and is filled on first use. The reference stays valid while other
// players are added, but dies with Forget, so it must not be kept across commands.
HostCommands& CommandReceiver::BodiesOf(NetId playerId) {
    auto& bodies = bodies_[playerId];
    if (!bodies) {
        bodies = std::make_unique<HostCommands>(scene_, playerId);
        // Looks up the receiver's log at the time of the call, so a log set after the bodies were
        // made still gets their lines.
        bodies->log = [this](const std::string& line) { Log(line); };
    }
    return *bodies;
}

// Clears what is kept under the player's id. With the id gone from announced_, a later join under
// the same id is told again.
void CommandReceiver::Forget(NetId playerId) {
    bodies_.erase(playerId);
    announced_.erase(playerId);
    teller_.Forget(playerId);
    deckPace_.Forget(playerId);
}

// A phone that repeats refused commands every frame gets one line a second, whatever they are.
void CommandReceiver::Refuse(const Call& call, const std::string& why) const {
    // CommandName is empty for a code outside the table, so code 99 reads "Refused command 99 from
    // connection 3: no such command", while a known one appears under its name.
    const std::string name(CommandName(call.code));
    const std::string line = "Refused " + (name.empty() ? "command " + std::to_string(std::uint32_t(call.code)) : name) +
                             " from connection " + std::to_string(call.sender) + ": " + why;
    if (auto admitted = refusals_.Admit("refused", call.sender, scene_.Time().time, line)) Log(*admitted);
}

// Returns true because a refused command still counts as handled: with false, HandleCommand would
// pass it on to the next runner, whose arguments may already have been read.
bool CommandReceiver::Refused(const Call& call, const std::string& why) const {
    Refuse(call, why);
    return true;
}

void CommandReceiver::HandleCommand(ConnectionId sender, NetId playerId, CommandCode code, Reader& args) {
    const Call call{sender, playerId, code, args};
    // The order is short-circuited, and a runner must return false before it decodes anything,
    // since all of them share the one Reader and a second decode would start where the first
    // stopped.
    const bool known =
        RunSetupCommand(call) || RunTableCommand(call) || RunPlayerCommand(call) || RunRelay(call) || RunTool(call);
    if (!known) Refuse(call, "no such command");
}

// Comes last, so it sees what the other four passed on, CmdSetScore for instance. Refusal and
// handled are separate answers: a refused tool command is logged and still reported as handled.
bool CommandReceiver::RunTool(const Call& call) {
    const TableTools::Outcome outcome = tools_.Run(call.sender, call.playerId, call.code, call.args);
    if (outcome.refusal) Refuse(call, *outcome.refusal);
    return outcome.handled;
}

// A card that is not found, or that lies in the deck or on the board, gives false, as does the
// host's own player. The owner type is tested before the owner id, because the id means a hand
// only when the type says so.
bool CommandReceiver::CardOfAnotherHand(const Call& call, std::uint32_t cardId) const {
    if (!call.Remote()) return false;
    SceneManager* registry = scene_.Get<SceneManager>();
    const Card* card = registry ? registry->FindCard(cardId) : nullptr;
    return card != nullptr && card->IsOwnedBy(Constants::Owner::hand) && card->ownerId.Get() != call.playerId;
}

bool CommandReceiver::RunSetupCommand(const Call& call) {
    using C = CommandCode;
    // Relies on the enum's numbering: codes 1 to 8 are setup, and CmdSortDeck, 16, stands apart.
    // As new codes go at the end, a new setup command has to be named here as well as in the
    // switch.
    const bool setup =
        (call.code >= C::CmdInitGame && call.code <= C::CmdInitGameObjects) || call.code == C::CmdSortDeck;
    if (!setup) return false;
    // Comes before any decoding, so a remote setup command is refused whatever its arguments hold.
    if (call.Remote()) return Refused(call, "the table is set up by the host");
    HostCommands& bodies = BodiesOf(call.playerId);
    switch (call.code) {
        case C::CmdInitGame:
            bodies.CmdInitGame();
            break;
        case C::CmdInstantiateBoard:
            bodies.CmdInstantiateBoard();
            break;
        case C::CmdInstantiateDeck: {
            InstantiateDeckArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            bodies.CmdInstantiateDeck(in.visible);
            break;
        }
        case C::CmdInstantiateCard: {
            InstantiateCardArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            bodies.CmdInstantiateCard(in.cardDefinitionId, in.initialIndex);
            break;
        }
        case C::CmdInstantiateAllCards:
            bodies.CmdInstantiateAllCards();
            break;
        case C::CmdSpawnGameObjects:
            bodies.CmdSpawnGameObjects();
            break;
        case C::CmdSpawnMissingCards:
            bodies.CmdSpawnMissingCards();
            break;
        case C::CmdInitGameObjects:
            bodies.CmdInitGameObjects();
            break;
        // The test at the top lets through just the eight codes above and CmdSortDeck, so this
        // branch is the sort. A setup code added without its own case would sort the deck.
        default:
            bodies.CmdSortDeck();
            break;
    }
    return true;
}

// An empty result means the move may go ahead; a string is the reason for refusing it. The
// callback runs before this returns, so callers may capture their decoded arguments by reference.
std::optional<std::string> CommandReceiver::Unreachable(const Call& call, const Reach& reach) const {
    if (!call.Remote()) return std::nullopt;
    SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr) return "no table";
    return reach(ReachableMoves(*registry, call.playerId));
}

bool CommandReceiver::RefusedMove(const Call& call, const std::string& why) {
    teller_.Forget(call.playerId);
    return Refused(call, why);
}

bool CommandReceiver::RunTableCommand(const Call& call) {
    using C = CommandCode;
    // Called only once the checks have passed, so a refused move does not create bodies for its
    // sender.
    const auto bodies = [&]() -> HostCommands& { return BodiesOf(call.playerId); };
    const NetId player = call.playerId;
    switch (call.code) {
        case C::CmdAddCardToHand: {
            AddCardToHandArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            const auto refused = Unreachable(call, [&](const ReachableMoves& r) { return r.ToHand(in.cardId, in.handId, in.index); });
            if (refused) return RefusedMove(call, *refused);
            // Before the body, not after: the call names the card and the hand it goes to but not
            // the pile it came from, which has to be read from the card while it is still there.
            // The other moves keep the same order.
            teller_.ToHand(player, in.cardId, in.handId);
            bodies().AddCardToHand(in.cardId, in.handId, in.index);
            break;
        }
        case C::CmdAddCardToDeck: {
            AddCardToDeckArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            const auto refused = Unreachable(call, [&](const ReachableMoves& r) { return r.ToDeck(in.cardId, in.deckId); });
            if (refused) return RefusedMove(call, *refused);
            teller_.ToDeck(player, in.cardId);
            bodies().AddCardToDeck(in.cardId, in.deckId);
            break;
        }
        case C::CmdAddCardToBoard: {
            AddCardToBoardArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            // NaN or infinity would otherwise be handed on as the card's place and angle. Unlike
            // the reach test below, this one holds for the host's own player too.
            if (!std::isfinite(in.xyr.x) || !std::isfinite(in.xyr.y) || !std::isfinite(in.xyr.z))
                return RefusedMove(call, "the place on the board is not a number");
            const auto refused = Unreachable(call, [&](const ReachableMoves& r) { return r.ToBoard(in.cardId, in.boardId); });
            if (refused) return RefusedMove(call, *refused);
            teller_.ToBoard(player, in.cardId);
            bodies().AddCardToBoard(in.cardId, in.boardId, in.xyr);
            break;
        }
        case C::CmdFlipCard: {
            FlipCardArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            const auto refused = Unreachable(call, [&](const ReachableMoves& r) { return r.Flip(in.cardId); });
            if (refused) return RefusedMove(call, *refused);
            teller_.Flip(player, in.cardId);
            bodies().CmdFlipCard(in.cardId);
            break;
        }
        case C::CmdUndoMove: {
            UndoArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            // Applies to the host's player as well. The body receives only the card, as it already
            // belongs to the player the command came through.
            if (in.playerId != call.playerId) return Refused(call, "a player takes back only his own moves");
            bodies().CmdUndoMove(in.cardId);
            break;
        }
        case C::CmdFlipDeck:
        case C::CmdShuffleDeck:
        case C::CmdResetGame:
            RunDeckOperation(call);
            break;
        default:
            return false;
    }
    return true;
}

// The three operations share one pace per player: Admit is not told which one it is, so a shuffle
// right after a flip can be dropped too.
void CommandReceiver::RunDeckOperation(const Call& call) {
    using C = CommandCode;
    // Beyond the pace the operation is dropped, not kept: the player asks again if he means it.
    // The host's own player is trusted here too: his phone floods no table but its own.
    if (call.Remote() && !deckPace_.Admit(call.playerId, scene_.Time().time)) {
        // The wording the player may have sent ahead goes with the dropped operation, or it would
        // be left over for a later one.
        teller_.Forget(call.playerId);
        return Refuse(call, "the deck was operated twice in the last second");
    }
    HostCommands& bodies = BodiesOf(call.playerId);
    switch (call.code) {
        case C::CmdFlipDeck:
            teller_.DeckOperation(call.playerId, C::CmdFlipDeckHistory);
            return bodies.CmdFlipDeck();
        case C::CmdShuffleDeck:
            teller_.DeckOperation(call.playerId, C::CmdShuffleDeckHistory);
            return bodies.CmdShuffleDeck();
        // RunTableCommand sends just three codes here, so what remains is CmdResetGame.
        default:
            teller_.DeckOperation(call.playerId, C::CmdResetGameHistory);
            return bodies.CmdResetGame();
    }
}

bool CommandReceiver::RunPlayerCommand(const Call& call) {
    using C = CommandCode;
    if (call.code == C::CmdSetHandHoldingCard) {
        HoldingCardArguments in;
        if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
        if (call.Remote() && in.handId != call.playerId)
            return Refused(call, "a player holds cards only for himself");
        // Tested after the hand itself, so the sender is known to act for his own hand; a card in
        // the deck, on the board or in that hand passes.
        if (CardOfAnotherHand(call, in.cardId)) return Refused(call, kOtherHand);
        BodiesOf(call.playerId).CmdSetHandHoldingCard(in.handId, in.cardId, in.isBeeingDragged);
        return true;
    }
    if (call.code != C::CmdSetHandName && call.code != C::CmdSetHandColor) return false;
    HandTextArguments in;
    if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
    if (call.Remote() && in.handId != call.playerId) return Refused(call, "a player names only himself");
    SceneManager* registry = scene_.Get<SceneManager>();
    Hand* hand = registry ? registry->FindHand(in.handId) : nullptr;
    // The hand may have left while the command was on its way. That is no offence, so the command
    // counts as handled and no refusal is logged.
    if (hand == nullptr) return true;
    // The table's copy of the player is told apart from the others; his phone keeps his choice.
    const std::vector<Hand*> hands = scene_.GetWorld().All<Hand>();
    if (call.code == C::CmdSetHandName) {
        // Cleaned first and compared afterwards, so it is the name as the table will show it that
        // is told apart from the others.
        hand->name.Set(DistinctPlayers::NameFor(hands, hand->GetNetId(), PlayerName::Clean(in.text.text, Wordings::PLAYER)));
        return true;
    }
    const auto& colors = Constants::PLAYER_COLOR;
    // The text must equal an entry of PLAYER_COLOR exactly. Even then ColorFor has the last word,
    // as another hand may already wear that colour.
    if (std::find(colors.begin(), colors.end(), in.text.text) != colors.end()) {
        hand->color.Set(std::string(DistinctPlayers::ColorFor(hands, hand->GetNetId(), in.text.text)));
        return true;
    }
    // The phone would ask again every frame: it gets a colour of the host's choosing instead, the
    // first that nobody has.
    const std::string given(DistinctPlayers::ColorFor(hands, hand->GetNetId(), colors.front()));
    Refuse(call, "no such colour, given " + given);
    hand->color.Set(given);
    return true;
}

bool CommandReceiver::RunRelay(const Call& call) {
    using C = CommandCode;
    Broadcasts broadcasts(scene_, call.playerId);
    if (const int arity = HistoryArguments::ArityOf(call.code); arity > 0) {
        HistoryArguments history;
        // The number of ids follows from the code. It is set before decoding, just as SendHistory
        // sets it before encoding, so both ends agree on how long the list is.
        history.arity = arity;
        if (!ArgumentReader::Decode(call.args, history)) return Refused(call, kMalformed);
        if (call.Remote() && history.playerId != call.playerId)
            return Refused(call, "a player acts only as himself");
        // A move's entry is the host's to send, with the move; the phone's asks only for its wording.
        if (MoveTeller::TellsOfAMove(call.code)) {
            // Nothing is broadcast here. The wording is kept with the teller, and RefusedMove
            // drops it again if the move itself is refused.
            teller_.Claim(call.playerId, call.code, history);
            return true;
        }
        // A phone back in its seat meets its hand anew and announces it again; once is enough.
        if (call.code == C::CmdJoinHistory && !announced_.insert(history.playerId).second) return true;
        // Reached by history entries that tell of no move. A repeated join has already returned
        // above as handled, without a log line, because insert reports that the id was there.
        broadcasts.Send(HistoryArguments::BroadcastOf(call.code), history);
        return true;
    }
    switch (call.code) {
        case C::CmdPlaySoundOnAllClient: {
            SoundArguments in;
            if (!ArgumentReader::Decode(call.args, in)) return Refused(call, kMalformed);
            broadcasts.Send(BroadcastCode::RpcPlaySound, in);
            return true;
        }
        case C::CmdSetAllHandsOnSceneManager:
            broadcasts.Send(BroadcastCode::RpcSetAllHandsOnSceneManager, NoArguments{});
            return true;
        case C::CmdSetAllCardsOnSceneManager:
            broadcasts.Send(BroadcastCode::RpcSetAllCardsOnSceneManager, NoArguments{});
            return true;
        // Not a relay: the command goes on to RunTool, and is refused as unknown if that does not
        // handle it either.
        default:
            return false;
    }
}

}  // namespace felt
