// Deflate (zlib) for the few large messages of a session, the spawns a joining phone receives.
// Expanding is bounded: compressed bytes come from a socket, so a message that would grow past
// its limit (a "zip bomb") is refused rather than allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace felt {

class Compression {
  public:
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // The original bytes, or false when `compressed` is broken or expands past `limit` bytes.
    static bool Expand(std::span<const std::uint8_t> compressed, std::size_t limit, std::vector<std::uint8_t>& out);
};

}  // namespace felt
