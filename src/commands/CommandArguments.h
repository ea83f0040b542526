// The arguments of the commands and broadcasts that carry some, in wire order. Each list is
// written down once, in its Serialize routine, and that routine serves both the sending phone
// (ArgumentWriter) and the host or phone that reads it (ArgumentReader), as one Serialize serves a
// synced field's write and read: the two sides cannot drift apart. The history commands and their
// broadcasts share HistoryArguments.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vec3.h"
#include "platform/net/FreeText.h"

namespace felt {

struct NoArguments {
    template <typename Archive>
    void Serialize(Archive&) {}
};

// CmdInstantiateDeck
struct InstantiateDeckArguments {
    bool visible = true;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(visible);
    }
};

// CmdInstantiateCard
struct InstantiateCardArguments {
    std::string cardDefinitionId;
    std::int32_t initialIndex = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(cardDefinitionId);
        a(initialIndex);
    }
};

// CmdAddCardToHand
struct AddCardToHandArguments {
    std::uint32_t cardId = 0;
    std::uint32_t handId = 0;
    std::int32_t index = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(cardId);
        a(handId);
        a(index);
    }
};

// CmdAddCardToDeck
struct AddCardToDeckArguments {
    std::uint32_t cardId = 0;
    std::uint32_t deckId = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(cardId);
        a(deckId);
    }
};

// CmdAddCardToBoard: xyr is the place on the board and the angle about z, in degrees.
struct AddCardToBoardArguments {
    std::uint32_t cardId = 0;
    std::uint32_t boardId = 0;
    Vec3 xyr;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(cardId);
        a(boardId);
        a(xyr);
    }
};

// CmdFlipCard
struct FlipCardArguments {
    std::uint32_t cardId = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(cardId);
    }
};

// CmdSetHandName and CmdSetHandColor: typed or chosen text, then the hand it is for.
struct HandTextArguments {
    FreeText text;
    std::uint32_t handId = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(text);
        a(handId);
    }
};

// CmdSetHandHoldingCard
struct HoldingCardArguments {
    std::uint32_t handId = 0;
    std::uint32_t cardId = 0;
    bool isBeeingDragged = false;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(handId);
        a(cardId);
        a(isBeeingDragged);
    }
};

// CmdUndoMove: the player who takes back his last move and the card it moved; RpcUndoRefused
// tells that player's phone that the host would not.
struct UndoArguments {
    std::uint32_t playerId = 0;
    std::uint32_t cardId = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(playerId);
        a(cardId);
    }
};

// CmdPlaySoundOnAllClient and its broadcast RpcPlaySound
struct SoundArguments {
    std::int32_t soundType = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(soundType);
    }
};

}  // namespace felt
