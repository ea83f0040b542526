/*
 * Encodes values into one growing byte buffer, with WriteLittleEndian carrying the fixed-width
 * fields, the string lengths and the tails of long packed integers. Signed packed integers are
 * zigzagged and then take the unsigned path, while vectors and quaternions are plain runs of
 * floats. No field carries its type, so the reading side must ask for the same types in the same
 * order.
 */
#include "platform/net/Writer.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace felt {

namespace {

// Little-endian bytes needed for a value past the three-byte forms (3 to 8).
std::size_t WideByteCount(std::uint64_t value) {
    const auto significantBits = static_cast<std::size_t>(std::bit_width(value));
    // Rounds the bits up to whole bytes: 67824 has 17 significant bits and gives 3. The floor
    // keeps the marker's count - 3 from wrapping below zero.
    return std::max<std::size_t>(3, (significantBits + 7) / 8);
}

}  // namespace

void Writer::WriteByte(std::uint8_t value) {
    bytes_.push_back(value);
}

void Writer::WriteBytes(std::span<const std::uint8_t> bytes) {
    // std::less orders pointers into unrelated arrays, which the built-in < does not promise.
    const std::less<const std::uint8_t*> before;
    const bool fromOwnBuffer = !bytes.empty() && !bytes_.empty() && !before(bytes.data(), bytes_.data()) &&
                               before(bytes.data(), bytes_.data() + bytes_.size());
    if (fromOwnBuffer) {
        // Growing the buffer would invalidate the source, so copy it out first.
        const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
        bytes_.insert(bytes_.end(), copy.begin(), copy.end());
        return;
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void Writer::WriteUInt32LE(std::uint32_t value) {
    WriteLittleEndian(value, 4);
}

void Writer::WriteInt64LE(std::int64_t value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}

void Writer::WritePackedUInt64(std::uint64_t value) {
    if (value <= 240) {
        WriteByte(static_cast<std::uint8_t>(value));
    } else if (value <= 2287) {
        // The marker runs from 241 to 248 and holds the high bits: 1000 leaves 760, written as
        // 243, 248.
        const std::uint64_t rest = value - 240;
        WriteByte(static_cast<std::uint8_t>(241 + (rest >> 8)));
        WriteByte(static_cast<std::uint8_t>(rest & 0xFF));
    } else if (value <= 67823) {
        // The rest is at most 65535, so two bytes hold it, high byte first, unlike the
        // little-endian forms.
        const std::uint64_t rest = value - 2288;
        WriteByte(249);
        WriteByte(static_cast<std::uint8_t>(rest >> 8));
        WriteByte(static_cast<std::uint8_t>(rest & 0xFF));
    } else {
        const std::size_t count = WideByteCount(value);
        // Markers 250 to 255 stand for 3 to 8 bytes: 100000 becomes 250, 160, 134, 1.
        WriteByte(static_cast<std::uint8_t>(250 + (count - 3)));
        WriteLittleEndian(value, count);
    }
}

void Writer::WritePackedUInt32(std::uint32_t value) {
    WritePackedUInt64(value);
}

void Writer::WritePackedInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The mask is all ones for a negative value, so 0, -1, 1, -2 become 0, 1, 2, 3. Working on
    // unsigned bits keeps the shift free of signed overflow.
    WritePackedUInt32((bits << 1) ^ (0u - (bits >> 31)));
}

void Writer::WritePackedInt64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    WritePackedUInt64((bits << 1) ^ (0u - (bits >> 63)));
}

bool Writer::WriteString(std::string_view text) {
    if (text.size() > kMaxStringBytes) return false;
    // The added one keeps an empty text (length 1) distinct from the null string (0).
    WriteLittleEndian(text.size() + 1, 2);
    for (const char c : text) WriteByte(static_cast<std::uint8_t>(c));
    return true;
}

void Writer::WriteNullString() {
    WriteLittleEndian(0, 2);
}

bool Writer::WriteOptionalString(const std::optional<std::string>& text) {
    if (!text) {
        WriteNullString();
        return true;
    }
    return WriteString(*text);
}

void Writer::WriteBool(bool value) {
    WriteByte(value ? 1 : 0);
}

void Writer::WriteFloat(float value) {
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void Writer::WriteVec2(Vec2 value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
}

void Writer::WriteVec3(Vec3 value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

void Writer::WriteQuat(const Quat& value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
    WriteFloat(value.w);
}

std::vector<std::uint8_t> Writer::Take() {
    std::vector<std::uint8_t> taken = std::move(bytes_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    bytes_.clear();
    return taken;
}

void Writer::WriteLittleEndian(std::uint64_t value, std::size_t byteCount) {
    for (std::size_t i = 0; i < byteCount; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace felt
