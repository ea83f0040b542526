// Builds one outgoing message: appends the network encodings (little-endian fixed integers, the
// packed variable-length integers, length-prefixed UTF-8 strings, bools, floats, vectors and
// quaternions) to a byte buffer it owns. Reader decodes exactly what this class writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace felt {

class Writer {
  public:
    // A string travels with a 16-bit length L = byte count + 1 (L = 0 is the null string), so
    // 32767 UTF-8 bytes is the longest text either side accepts.
    static constexpr std::size_t kMaxStringBytes = 32767;

    void WriteByte(std::uint8_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteUInt32LE(std::uint32_t value);
    void WriteInt64LE(std::int64_t value);

    // 1 to 9 bytes: values up to 240 take one byte, up to 2287 two, up to 67823 three, and
    // larger values a marker byte followed by as few little-endian bytes as they need.
    void WritePackedUInt64(std::uint64_t value);
    void WritePackedUInt32(std::uint32_t value);
    // Zigzag first, so that small negative numbers stay short too.
    void WritePackedInt32(std::int32_t value);
    void WritePackedInt64(std::int64_t value);

    // The text must be UTF-8. Refuses (writing nothing) a text longer than kMaxStringBytes.
    bool WriteString(std::string_view text);
    void WriteNullString();
    // None is written as the null string.
    bool WriteOptionalString(const std::optional<std::string>& text);

    void WriteBool(bool value);
    // IEEE 754 binary32, bit for bit (signed zeros and NaN payloads survive).
    void WriteFloat(float value);
    void WriteVec2(Vec2 value);
    void WriteVec3(Vec3 value);
    void WriteQuat(const Quat& value);

    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    // Hands the message over and leaves the writer empty for the next one.
    std::vector<std::uint8_t> Take();
    void Clear() { bytes_.clear(); }

  private:
    void WriteLittleEndian(std::uint64_t value, std::size_t byteCount);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace felt
