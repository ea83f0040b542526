// The question a searching phone broadcasts: "which rooms are there?". It carries no fields, so
// its datagram is the handshake alone; bytes after the handshake are ignored, which leaves room
// for later versions to add fields that older hosts still answer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "session/DiscoveryDatagram.h"

namespace felt {

class DiscoveryRequest {
  public:
    std::vector<std::uint8_t> Encode(std::int64_t handshake) const;
    static DiscoveryDatagram::Status Decode(std::span<const std::uint8_t> datagram, std::int64_t handshake,
                                            DiscoveryRequest& out, std::string& error);
};

}  // namespace felt
