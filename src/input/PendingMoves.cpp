/*
 * Notes when each card's move was sent, and drops expired entries on each query before answering.
 */
#include "input/PendingMoves.h"

namespace felt {

void PendingMoves::Sent(std::uint32_t cardId, double now) { sent_[cardId] = now; }

bool PendingMoves::Awaits(std::uint32_t cardId, double now) {
    std::erase_if(sent_, [now](const auto& entry) { return now - entry.second >= kAnswerWait; });
    return sent_.contains(cardId);
}

}  // namespace felt
