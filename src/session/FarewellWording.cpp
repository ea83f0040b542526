/*
 * Turns the reason a connection ended into a sentence for the player. The reason picks a wording,
 * the wording is translated, and the room's player count and limit are put in place of its marks.
 */
#include "session/FarewellWording.h"

#include "platform/net/NetworkSession.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
std::string_view WordingOf(Farewell why) {
    switch (why) {
        case Farewell::RoomClosed: return Wordings::ROOM_CLOSED;
        case Farewell::RoomFull: return Wordings::ROOM_FULL;
        case Farewell::WrongCode: return Wordings::WRONG_ROOM_CODE;
        case Farewell::TooManyTries: return Wordings::TOO_MANY_CODE_TRIES;
        case Farewell::NoSeat: return Wordings::NO_SEAT_KEPT;
        case Farewell::Dropped: return Wordings::DROPPED_BY_HOST;
        case Farewell::NoWatchers: return Wordings::NO_WATCHERS;
        case Farewell::WatchersFull: return Wordings::WATCHERS_FULL;
        case Farewell::Unreachable: return Wordings::ROOM_UNREACHABLE;
        case Farewell::OtherVersion: return Wordings::UNABLE_TO_CONNECT_HOST_VERSION;
        // These two, and any value not listed, get the general wording below. Without a default
        // case, compilers that check switches can point out a newly added reason.
        case Farewell::None:
        case Farewell::Lost: break;
    }
    return Wordings::CONNECTION_LOST;
}

// Only the first occurrence is replaced; a text without the mark stays as it is, so wordings need
// not use the numbers.
void Replace(std::string& text, std::string_view mark, const std::string& value) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}
}  // namespace

std::string FarewellWording::Say(Farewell why, int players, int limit, std::string_view language) {
    std::string line = Wordings::TranslationOrEnglish(WordingOf(why), language);
    // With 4 players and a limit of 6, "{0}/{1}" becomes "4/6".
    Replace(line, "{0}", std::to_string(players));
    Replace(line, "{1}", std::to_string(limit));
    return line;
}

std::string FarewellWording::Say(const NetworkSession& session, std::string_view language) {
    return Say(session.LossReason(), session.RefusedAtPlayers(), session.RefusedAtLimit(), language);
}

}  // namespace felt
