#include "platform/net/Crc32.h"

#include <zlib.h>

#include <algorithm>

namespace felt {

std::uint32_t Crc32::Of(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    constexpr std::size_t kChunk = 1u << 30;
    for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - done);
        crc = crc32(crc, bytes.data() + done, uInt(n));
    }
    return std::uint32_t(crc);
}

}  // namespace felt
