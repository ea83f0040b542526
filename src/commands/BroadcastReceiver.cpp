/*
 * Turns a broadcast code and its encoded arguments into effects on this phone. HandleBroadcast
 * first checks that the phone takes part, then sends codes with a history arity to AddHistory,
 * handles sounds, the shuffle animation, undo refusals and registry refreshes itself, and passes
 * the rest to ToolBroadcasts. Managers are looked up in the scene for each broadcast, and a
 * missing one makes the effect that needs it a no-op. History ids resolve through SceneManager, so
 * an entry can be written once its lists hold the hands and cards named.
 */
#include "commands/BroadcastReceiver.h"

#include <iostream>

#include "audio/AudioManager.h"
#include "commands/CommandArguments.h"
#include "commands/Commands.h"
#include "commands/HistoryArguments.h"
#include "commands/ToolBroadcasts.h"
#include "commands/UndoOffer.h"
#include "history/HistoryManager.h"
#include "platform/net/ArgumentReader.h"
#include "platform/net/Reader.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "platform/net/NetworkSession.h"

namespace felt {

void BroadcastReceiver::Log(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << line << "\n";
    }
}

void BroadcastReceiver::HandleBroadcast(BroadcastCode code, Reader& args) {
    // Broadcasts are for phones that take part, as players or as watchers.
    const NetworkSession* session = scene_.Get<NetworkSession>();
    // A phone without a Commands object gets through if its session says it is watching. With
    // neither, the code is logged and the arguments stay unread.
    if (!Commands::GetCommands(scene_) && !(session != nullptr && session->IsWatching())) {
        Log("RPC " + std::string(BroadcastName(code)) + " called on server.");
        return;
    }
    SceneManager* registry = scene_.Get<SceneManager>();
    // The arity doubles as the test for a history code: 1 needs a player, 2 also a card, 3 also a
    // receiving hand. Codes with none go on to the switch with `args` still unread.
    if (const int arity = HistoryArguments::ArityOf(code); arity > 0) {
        HistoryArguments history;
        history.arity = arity;
        if (ArgumentReader::Decode(args, history)) AddHistory(code, history);
        return;
    }
    switch (code) {
        case BroadcastCode::RpcPlayShuffleAnimation:
            PlayShuffleAnimation();
            break;
        case BroadcastCode::RpcPlaySound: {
            SoundArguments in;
            if (ArgumentReader::Decode(args, in)) PlaySound(in.soundType);
            break;
        }
        case BroadcastCode::RpcSetAllHandsOnSceneManager:
            // The broadcast's arguments are not read here: the hands are collected from this
            // phone's own world and handed to the registry. The cards below work the same way.
            if (registry) registry->SetAllHands(scene_.GetWorld().All<Hand>());
            break;
        case BroadcastCode::RpcUndoRefused: {
            UndoArguments in;
            if (ArgumentReader::Decode(args, in)) UndoOffer::Of(scene_).Refused(in.playerId);
            break;
        }
        case BroadcastCode::RpcSetAllCardsOnSceneManager:
            if (registry) registry->SetAllCards(scene_.GetWorld().All<Card>());
            break;
        default:
            // No case above has touched `args` for this code, so ToolBroadcasts reads them from
            // the start.
            ToolBroadcasts::Handle(scene_, code, args);
            break;
    }
}

void BroadcastReceiver::AddHistory(BroadcastCode code, const HistoryArguments& args) {
    SceneManager* registry = scene_.Get<SceneManager>();
    HistoryManager* history = scene_.Get<HistoryManager>();
    if (registry == nullptr || history == nullptr) return;
    const Hand* player = registry->FindHand(args.playerId);
    const Card* card = registry->FindCard(args.cardId);
    const Hand* target = registry->FindHand(args.targetId);
    // The arity decides which pointers are checked before the switch dereferences them. A code
    // whose case uses *card needs an arity of at least 2, and one that uses *target needs 3; a new
    // history code must keep the two in step. Lookups beyond the arity may come back null and are
    // ignored.
    const int arity = HistoryArguments::ArityOf(code);
    // An entry whose player, card or receiving player is gone is not written at all.
    if (player == nullptr || (arity >= 2 && card == nullptr) || (arity >= 3 && target == nullptr)) return;
    using B = BroadcastCode;
    // The entries are built through a const reference; the history itself changes through
    // AddAction.
    const HistoryManager& h = *history;
    switch (code) {
        case B::RpcBoardToDeckHistory: history->AddAction(h.BoardToDeck(*player, *card)); break;
        case B::RpcBoardToOwnHandHistory: history->AddAction(h.BoardToOwnHand(*player, *card)); break;
        case B::RpcBoardToOtherHandHistory: history->AddAction(h.BoardToOtherHand(*player, *card, *target)); break;
        case B::RpcDeckToBoardHistory: history->AddAction(h.DeckToBoard(*player, *card)); break;
        case B::RpcDeckToOwnHandHistory: history->AddAction(h.DeckToOwnHand(*player, *card)); break;
        case B::RpcDeckToOtherHandHistory: history->AddAction(h.DeckToOtherHand(*player, *card, *target)); break;
        case B::RpcHandToDeckHistory: history->AddAction(h.HandToDeck(*player, *card)); break;
        case B::RpcHandToBoardHistory: history->AddAction(h.HandToBoard(*player, *card)); break;
        case B::RpcHandToOtherHandHistory: history->AddAction(h.HandToOtherHand(*player, *card, *target)); break;
        case B::RpcFlipCardFromBoardHistory: history->AddAction(h.FlipCardFromBoard(*player, *card)); break;
        case B::RpcFlipDeckHistory: history->AddAction(h.FlipDeck(*player)); break;
        case B::RpcShuffleDeckHistory: history->AddAction(h.ShuffleDeck(*player)); break;
        case B::RpcResetGameHistory: history->AddAction(h.ResetGame(*player)); break;
        case B::RpcJoinHistory: history->AddAction(h.Join(*player)); break;
        case B::RpcLeaveHistory: history->AddAction(h.Leave(*player)); break;
        case B::RpcBackHistory: history->AddAction(h.Back(*player)); break;
        // This entry names no one, yet it too is dropped when the player id finds no hand, because
        // the check above covers every code.
        case B::RpcResumedHistory: history->AddAction(h.Resumed()); break;
        case B::RpcTookBackHistory: history->AddAction(h.TookBack(*player)); break;
        case B::RpcNowHostsHistory: history->AddAction(h.NowHosts(*player)); break;
        case B::RpcDropCardsHistory: history->AddAction(h.DropCards(*player)); break;
        default: break;
    }
}

// The number comes from the broadcast and is not range-checked first: a value matching no case
// ends in the default and stays silent.
void BroadcastReceiver::PlaySound(std::int32_t soundType) {
    AudioManager* audio = scene_.Get<AudioManager>();
    if (audio == nullptr) return;
    using S = Constants::SoundType;
    switch (static_cast<S>(soundType)) {
        case S::MoveCard: audio->PlayMoveCard(); break;
        case S::ShuffleDeck: audio->PlayShuffleDeck(); break;
        case S::Click: audio->PlayClickSound(); break;
        case S::SlideCard: audio->PlaySlideCard(); break;
        case S::FlipDeck: audio->PlayFlipDeck(); break;
        default: break;  // no such sound
    }
}

// The timer is set, not added to, so two broadcasts close together do not sum their times. Without
// a registry or a deck nothing happens.
void BroadcastReceiver::PlayShuffleAnimation() {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (Deck* deck = registry ? registry->GetDeck() : nullptr) deck->shufflingTimer = Constants::SHUFFLING_TIME;
}

}  // namespace felt
