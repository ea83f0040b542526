/*
 * Writes and checks the handshake that opens both kinds of datagram, leaving the reader at the
 * first field after it.
 */
#include "session/DiscoveryDatagram.h"

namespace felt {

void DiscoveryDatagram::WriteHandshake(Writer& writer, std::int64_t handshake) {
    writer.WriteInt64LE(handshake);
}

DiscoveryDatagram::Status DiscoveryDatagram::ReadHandshake(Reader& reader, std::int64_t handshake,
                                                           std::string& error) {
    std::int64_t received = 0;
    if (!reader.ReadInt64LE(received)) {
        error = "too short for a handshake (" + std::to_string(reader.Remaining()) + " bytes)";
        return Status::Malformed;
    }
    // A foreign handshake leaves `error` untouched, since only Malformed carries a reason.
    return received == handshake ? Status::Accepted : Status::ForeignHandshake;
}

}  // namespace felt
