#include "commands/HistoryArguments.h"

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
    if (code == CommandCode::CmdBackHistory) return 1;
    const auto n = std::uint32_t(code);
    return n >= kFirstCommand && n <= kLastCommand ? ArityAt(n - kFirstCommand) : 0;
}

int HistoryArguments::ArityOf(BroadcastCode code) {
    // The host words these itself: no phone asks for them.
    if (code == BroadcastCode::RpcBackHistory || code == BroadcastCode::RpcResumedHistory ||
        code == BroadcastCode::RpcTookBackHistory || code == BroadcastCode::RpcNowHostsHistory)
        return 1;
    const auto n = std::uint32_t(code);
    return n >= kFirstBroadcast && n <= kLastBroadcast ? ArityAt(n - kFirstBroadcast) : 0;
}

BroadcastCode HistoryArguments::BroadcastOf(CommandCode code) {
    if (code == CommandCode::CmdBackHistory) return BroadcastCode::RpcBackHistory;
    return BroadcastCode(std::uint32_t(code) - kFirstCommand + kFirstBroadcast);
}

}  // namespace felt
