// Decodes one received message: reads what Writer writes from a byte span it does not own,
// treating every byte as untrusted. Each read checks the bounds and the value before taking
// anything; a read that cannot complete (past the end, a string length over the limit, a value
// out of range, text that is not UTF-8) reports false, leaves its output and the position as they
// were, and fails the reader for good, so a caller may run a whole sequence of reads and test
// Failed() once at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/net/Writer.h"

namespace felt {

class Reader {
  public:
    // The longest string text accepted, the same as the writer's (a length field up to 32768).
    static constexpr std::size_t kMaxStringBytes = Writer::kMaxStringBytes;

    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // The reader keeps no copy, so a temporary buffer would be gone before the first read.
    explicit Reader(std::vector<std::uint8_t>&&) = delete;

    bool ReadByte(std::uint8_t& out);
    // A view of the next `count` bytes, valid as long as the span given to the constructor.
    bool ReadBytes(std::size_t count, std::span<const std::uint8_t>& out);
    bool ReadUInt32LE(std::uint32_t& out);
    bool ReadInt64LE(std::int64_t& out);

    bool ReadPackedUInt64(std::uint64_t& out);
    // Rejects a packed value above 2^32 - 1.
    bool ReadPackedUInt32(std::uint32_t& out);
    bool ReadPackedInt32(std::int32_t& out);
    bool ReadPackedInt64(std::int64_t& out);

    // The null string reads as none.
    bool ReadOptionalString(std::optional<std::string>& out);
    // The null string reads as "".
    bool ReadString(std::string& out);
    // For text that people type: the bytes that are not well-formed UTF-8 are dropped instead of
    // failing the read. The length is checked as strictly as ReadString does.
    bool ReadStringDroppingInvalid(std::string& out);

    // Only the bytes 0 and 1 are bools.
    bool ReadBool(bool& out);
    bool ReadFloat(float& out);
    bool ReadVec2(Vec2& out);
    bool ReadVec3(Vec3& out);
    bool ReadQuat(Quat& out);

    bool Failed() const { return failed_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }
    // The bytes not read yet, left unread.
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(position_); }

  private:
    // Runs `decode` all or nothing: on failure rewinds, fails the reader and keeps `out` as it was.
    template <typename T, typename Decode>
    bool Attempt(T& out, Decode decode);

    bool Take(std::size_t count, std::span<const std::uint8_t>& out);
    bool TakeLittleEndian(std::size_t byteCount, std::uint64_t& out);
    bool TakePacked(std::uint64_t& out);
    bool TakePacked32(std::uint32_t& out);
    bool TakeString(std::optional<std::string>& out, bool dropInvalid = false);
    bool TakeFloat(float& out);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace felt
