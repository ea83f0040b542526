#include "platform/net/Compression.h"

#include <zlib.h>

namespace felt {

std::vector<std::uint8_t> Compression::Compress(std::span<const std::uint8_t> bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), uLong(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) return {};
    out.resize(size);
    return out;
}

bool Compression::Expand(std::span<const std::uint8_t> compressed, std::size_t limit, std::vector<std::uint8_t>& out) {
    out.assign(limit, 0);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(compressed.data());  // zlib's interface is not const, it only reads
    stream.avail_in = uInt(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = uInt(limit);
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t produced = limit - stream.avail_out;
    inflateEnd(&stream);
    // Anything but a complete stream within the limit is refused, trailing bytes included.
    if (result != Z_STREAM_END || stream.avail_in != 0) return false;
    out.resize(produced);
    return true;
}

}  // namespace felt
