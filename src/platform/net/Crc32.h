// The CRC-32 of some bytes (zlib's, the checksum of zip and PNG), by which a file of our own finds
// out that it was cut short or damaged on the disk.
#pragma once

#include <cstdint>
#include <span>

namespace felt {

class Crc32 {
  public:
    static std::uint32_t Of(std::span<const std::uint8_t> bytes);
};

}  // namespace felt
