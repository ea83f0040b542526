/*
 * Encodes and decodes a request, leaving all the work to the shared handshake functions.
 */
#include "session/DiscoveryRequest.h"

namespace felt {

std::vector<std::uint8_t> DiscoveryRequest::Encode(std::int64_t handshake) const {
    Writer writer;
    DiscoveryDatagram::WriteHandshake(writer, handshake);
    return writer.Take();
}

DiscoveryDatagram::Status DiscoveryRequest::Decode(std::span<const std::uint8_t> datagram,
                                                   std::int64_t handshake, DiscoveryRequest& out,
                                                   std::string& error) {
    Reader reader(datagram);
    const DiscoveryDatagram::Status status = DiscoveryDatagram::ReadHandshake(reader, handshake, error);
    // There are no fields to read, so an accepted request is simply a default one; on any other
    // status `out` keeps its value.
    if (status == DiscoveryDatagram::Status::Accepted) out = DiscoveryRequest{};
    return status;
}

}  // namespace felt
