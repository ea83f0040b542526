#include "commands/HistoryArguments.h"

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {

namespace {
// The history commands and their broadcasts stand in the same order in both lists.
constexpr std::uint32_t kFirstCommand = std::uint32_t(CommandCode::CmdBoardToDeckHistory);
constexpr std::uint32_t kLastCommand = std::uint32_t(CommandCode::CmdDropCardsHistory);
constexpr std::uint32_t kFirstBroadcast = std::uint32_t(BroadcastCode::RpcBoardToDeckHistory);
constexpr std::uint32_t kLastBroadcast = std::uint32_t(BroadcastCode::RpcDropCardsHistory);

// By position in the list, from BoardToDeck to DropCards.
int ArityAt(std::uint32_t position) {
    static constexpr int kArity[] = {2, 2, 3, 2, 2, 3, 2, 2, 3, 2, 1, 1, 1, 1, 1, 1};
    return kArity[position];
}
}  // namespace

int HistoryArguments::ArityOf(CommandCode code) {
    const auto n = std::uint32_t(code);
    return n >= kFirstCommand && n <= kLastCommand ? ArityAt(n - kFirstCommand) : 0;
}

int HistoryArguments::ArityOf(BroadcastCode code) {
    const auto n = std::uint32_t(code);
    return n >= kFirstBroadcast && n <= kLastBroadcast ? ArityAt(n - kFirstBroadcast) : 0;
}

BroadcastCode HistoryArguments::BroadcastOf(CommandCode code) {
    return BroadcastCode(std::uint32_t(code) - kFirstCommand + kFirstBroadcast);
}

void HistoryArguments::Write(Writer& writer, int arity) const {
    writer.WritePackedUInt32(playerId);
    if (arity >= 2) writer.WritePackedUInt32(cardId);
    if (arity >= 3) writer.WritePackedUInt32(targetId);
}

bool HistoryArguments::Read(Reader& reader, int arity) {
    if (!reader.ReadPackedUInt32(playerId)) return false;
    if (arity >= 2 && !reader.ReadPackedUInt32(cardId)) return false;
    return arity < 3 || reader.ReadPackedUInt32(targetId);
}

}  // namespace felt
