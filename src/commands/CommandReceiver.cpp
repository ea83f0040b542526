#include "commands/CommandReceiver.h"

#include <algorithm>
#include <iostream>

#include "commands/Broadcasts.h"
#include "commands/HistoryArguments.h"
#include "commands/HostCommands.h"
#include "commands/PlayerName.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr const char* kMalformed = "its arguments do not read";
}  // namespace

CommandReceiver::CommandReceiver(Scene& scene) : scene_(scene) {}

CommandReceiver::~CommandReceiver() = default;

void CommandReceiver::Log(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

HostCommands& CommandReceiver::BodiesOf(NetId playerId) {
    auto& bodies = bodies_[playerId];
    if (!bodies) {
        bodies = std::make_unique<HostCommands>(scene_, playerId);
        bodies->log = [this](const std::string& line) { Log(line); };
    }
    return *bodies;
}

void CommandReceiver::Forget(NetId playerId) {
    bodies_.erase(playerId);
}

void CommandReceiver::Refuse(const Call& call, const std::string& why) const {
    Log("Refused " + std::string(CommandName(call.code)) + " from connection " + std::to_string(call.sender) +
        ": " + why);
}

bool CommandReceiver::Refused(const Call& call, const std::string& why) const {
    Refuse(call, why);
    return true;
}

void CommandReceiver::HandleCommand(ConnectionId sender, NetId playerId, CommandCode code, Reader& args) {
    const Call call{sender, playerId, code, args};
    const bool known =
        RunSetupCommand(call) || RunTableCommand(call) || RunPlayerCommand(call) || RunRelay(call);
    if (!known) Refuse(call, "no such command");
}

bool CommandReceiver::CardOfAnotherHand(const Call& call, std::uint32_t cardId) const {
    if (!call.Remote()) return false;
    SceneManager* registry = scene_.Get<SceneManager>();
    const Card* card = registry ? registry->FindCard(cardId) : nullptr;
    return card != nullptr && card->IsOwnedBy(Constants::Owner::hand) && card->ownerId.Get() != call.playerId;
}

bool CommandReceiver::RunSetupCommand(const Call& call) {
    using C = CommandCode;
    const bool setup =
        (call.code >= C::CmdInitGame && call.code <= C::CmdInitGameObjects) || call.code == C::CmdSortDeck;
    if (!setup) return false;
    if (call.Remote()) {
        Refuse(call, "the table is set up by the host");
        return true;
    }
    HostCommands& bodies = BodiesOf(call.playerId);
    switch (call.code) {
        case C::CmdInitGame:
            bodies.CmdInitGame();
            break;
        case C::CmdInstantiateBoard:
            bodies.CmdInstantiateBoard();
            break;
        case C::CmdInstantiateDeck: {
            bool visible = true;
            if (!call.args.ReadBool(visible)) return Refused(call, kMalformed);
            bodies.CmdInstantiateDeck(visible);
            break;
        }
        case C::CmdInstantiateCard: {
            std::string id;
            std::int32_t initialIndex = 0;
            if (!call.args.ReadString(id) || !call.args.ReadPackedInt32(initialIndex))
                return Refused(call, kMalformed);
            bodies.CmdInstantiateCard(id, initialIndex);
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
        default:
            bodies.CmdSortDeck();
            break;
    }
    return true;
}

bool CommandReceiver::RunTableCommand(const Call& call) {
    using C = CommandCode;
    const auto bodies = [&]() -> HostCommands& { return BodiesOf(call.playerId); };
    Reader& a = call.args;
    std::uint32_t cardId = 0, pileId = 0;
    switch (call.code) {
        case C::CmdAddCardToHand: {
            std::int32_t index = 0;
            if (!a.ReadPackedUInt32(cardId) || !a.ReadPackedUInt32(pileId) || !a.ReadPackedInt32(index))
                return Refused(call, kMalformed);
            if (CardOfAnotherHand(call, cardId)) return Refused(call, "the card is in another hand");
            bodies().AddCardToHand(cardId, pileId, index);
            break;
        }
        case C::CmdAddCardToDeck:
            if (!a.ReadPackedUInt32(cardId) || !a.ReadPackedUInt32(pileId)) return Refused(call, kMalformed);
            if (CardOfAnotherHand(call, cardId)) return Refused(call, "the card is in another hand");
            bodies().AddCardToDeck(cardId, pileId);
            break;
        case C::CmdAddCardToBoard: {
            Vec3 xyr;
            if (!a.ReadPackedUInt32(cardId) || !a.ReadPackedUInt32(pileId) || !a.ReadVec3(xyr))
                return Refused(call, kMalformed);
            if (CardOfAnotherHand(call, cardId)) return Refused(call, "the card is in another hand");
            bodies().AddCardToBoard(cardId, pileId, xyr);
            break;
        }
        case C::CmdFlipCard:
            if (!a.ReadPackedUInt32(cardId)) return Refused(call, kMalformed);
            if (CardOfAnotherHand(call, cardId)) return Refused(call, "the card is in another hand");
            bodies().CmdFlipCard(cardId);
            break;
        case C::CmdFlipDeck:
            bodies().CmdFlipDeck();
            break;
        case C::CmdShuffleDeck:
            bodies().CmdShuffleDeck();
            break;
        case C::CmdResetGame:
            bodies().CmdResetGame();
            break;
        default:
            return false;
    }
    return true;
}

bool CommandReceiver::RunPlayerCommand(const Call& call) {
    using C = CommandCode;
    if (call.code != C::CmdSetHandName && call.code != C::CmdSetHandColor &&
        call.code != C::CmdSetHandHoldingCard)
        return false;
    Reader& a = call.args;
    SceneManager* registry = scene_.Get<SceneManager>();
    if (call.code == C::CmdSetHandHoldingCard) {
        std::uint32_t handId = 0, cardId = 0;
        bool held = false;
        if (!a.ReadPackedUInt32(handId) || !a.ReadPackedUInt32(cardId) || !a.ReadBool(held))
            return Refused(call, kMalformed);
        if (call.Remote() && handId != call.playerId)
            return Refused(call, "a player holds cards only for himself");
        if (CardOfAnotherHand(call, cardId)) return Refused(call, "the card is in another hand");
        BodiesOf(call.playerId).CmdSetHandHoldingCard(handId, cardId, held);
        return true;
    }
    std::string text;
    std::uint32_t handId = 0;
    if (!a.ReadString(text) || !a.ReadPackedUInt32(handId)) return Refused(call, kMalformed);
    if (call.Remote() && handId != call.playerId) return Refused(call, "a player names only himself");
    Hand* hand = registry ? registry->FindHand(handId) : nullptr;
    if (hand == nullptr) return true;
    if (call.code == C::CmdSetHandName) {
        hand->name.Set(PlayerName::Clean(text, Wordings::PLAYER));
    } else if (std::find(Constants::PLAYER_COLOR.begin(), Constants::PLAYER_COLOR.end(), text) !=
               Constants::PLAYER_COLOR.end()) {
        hand->color.Set(text);
    } else {
        Refuse(call, "no such colour");
    }
    return true;
}

bool CommandReceiver::RunRelay(const Call& call) {
    using C = CommandCode;
    Broadcasts broadcasts(scene_, call.playerId);
    if (const int arity = HistoryArguments::ArityOf(call.code); arity > 0) {
        HistoryArguments history;
        if (!history.Read(call.args, arity)) return Refused(call, kMalformed);
        if (call.Remote() && history.playerId != call.playerId)
            return Refused(call, "a player acts only as himself");
        Writer args;
        history.Write(args, arity);
        broadcasts.Send(HistoryArguments::BroadcastOf(call.code), args);
        return true;
    }
    switch (call.code) {
        case C::CmdPlaySoundOnAllClient: {
            std::int32_t soundType = 0;
            if (!call.args.ReadPackedInt32(soundType)) return Refused(call, kMalformed);
            Writer args;
            args.WritePackedInt32(soundType);
            broadcasts.Send(BroadcastCode::RpcPlaySound, args);
            return true;
        }
        case C::CmdSetAllHandsOnSceneManager:
            broadcasts.Send(BroadcastCode::RpcSetAllHandsOnSceneManager, Writer{});
            return true;
        case C::CmdSetAllCardsOnSceneManager:
            broadcasts.Send(BroadcastCode::RpcSetAllCardsOnSceneManager, Writer{});
            return true;
        default:
            return false;
    }
}

}  // namespace felt
