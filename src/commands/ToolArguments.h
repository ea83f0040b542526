// The arguments of the table tools' commands and broadcasts (the hand sort, the score counters,
// the dice), in wire order, each list written once in its Serialize routine as the other commands'
// are (CommandArguments).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace felt {

// CmdSetScore: the hand whose score it is and the score asked for.
struct SetScoreArguments {
    std::uint32_t handId = 0;
    std::int32_t score = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(handId);
        a(score);
    }
};

// CmdScoreSettled: the presses on that hand's score are over.
struct ScoreSettledArguments {
    std::uint32_t handId = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(handId);
    }
};

// RpcScoreHistory: whose score went from what to what, and who changed it.
struct ScoreHistoryArguments {
    std::uint32_t handId = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(handId);
        a(from);
        a(to);
    }
};

// CmdRollDice: how many dice and how many faces each has.
struct RollDiceArguments {
    std::int32_t count = 0;
    std::int32_t sides = 0;
    template <typename Archive>
    void Serialize(Archive& a) {
        a(count);
        a(sides);
    }
};

// RpcDiceRolled: who rolled, the kind of dice and the faces the host drew. Only the first
// `count` faces travel, and a count out of range reads as none.
struct DiceRolledArguments {
    static constexpr int kMaxDice = 6;
    std::uint32_t playerId = 0;
    std::int32_t sides = 0;
    std::int32_t count = 0;
    std::array<std::int32_t, kMaxDice> faces{};
    template <typename Archive>
    void Serialize(Archive& a) {
        a(playerId);
        a(sides);
        a(count);
        count = std::clamp(count, 0, kMaxDice);
        for (int i = 0; i < count; ++i) a(faces[std::size_t(i)]);
    }
};

}  // namespace felt
