// The frame that both discovery datagrams share: the handshake, a 64-bit signed integer in 8
// bytes little-endian, then the fields of the message. A datagram whose handshake differs is
// someone else's and is dropped silently; one too short to hold a handshake, or whose fields do
// not decode, is malformed and is dropped with a logged error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {

class DiscoveryDatagram {
  public:
    enum class Status { Accepted, ForeignHandshake, Malformed };

    static void WriteHandshake(Writer& writer, std::int64_t handshake);
    // Reads the first 8 bytes; `error` says why when the result is Malformed.
    static Status ReadHandshake(Reader& reader, std::int64_t handshake, std::string& error);
};

}  // namespace felt
