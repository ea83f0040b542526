/*
 * Turns the bytes of a message into values in two layers. The public reads wrap their work in
 * Attempt, which makes them all or nothing, while the Take helpers move the position as they go
 * and may stop halfway, so they rely on Attempt to rewind. Bytes are consumed in Take alone, which
 * makes it the single place where the end of the message is checked. Texts also pass through the
 * UTF-8 helpers at the top, which either refuse them or filter them.
 */
#include "platform/net/Reader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace felt {

namespace {

// What may follow each lead byte of well-formed UTF-8. The narrowed second-byte ranges shut out
// overlong forms, UTF-16 surrogates and code points past U+10FFFF.
struct LeadByte {
    // One row covers the lead bytes first to last, both included; length counts the whole sequence
    // with its lead byte.
    std::uint8_t first;
    std::uint8_t last;
    std::size_t length;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};

// E0 asks for A0 or more next because E0 80 80 would be a long spelling of zero. The bytes 80 to
// C1 and F5 to FF are in no row, so they can start nothing.
constexpr LeadByte kLeadBytes[] = {
    {0x00, 0x7F, 1, 0x00, 0x00}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// Length of the well-formed sequence that starts `text` (not empty), 0 when there is none.
std::size_t SequenceLength(std::span<const std::uint8_t> text) {
    for (const LeadByte& lead : kLeadBytes) {
        // The rows do not overlap, so the first one that matches decides, and a failure further
        // down is final.
        if (text[0] < lead.first || text[0] > lead.last) continue;
        if (lead.length == 1) return 1;
        if (text.size() < lead.length) return 0;
        if (text[1] < lead.secondLow || text[1] > lead.secondHigh) return 0;
        for (std::size_t i = 2; i < lead.length; ++i) {
            // The second byte was held to the row's own range above; the later ones only need the
            // continuation pattern, 80 to BF.
            if ((text[i] & 0xC0) != 0x80) return 0;
        }
        return lead.length;
    }
    return 0;
}

bool IsUtf8(std::span<const std::uint8_t> text) {
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) return false;
        text = text.subspan(length);
    }
    return true;
}

// The well-formed sequences of `text`, in order; every byte that starts none is left out.
std::string WellFormedPart(std::span<const std::uint8_t> text) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length > 0) kept.append(text.begin(), text.begin() + std::ptrdiff_t(length));
        // A failure skips one byte, not the length its lead byte promised, so good text right
        // behind a broken sequence survives: 41 E2 82 42 loses E2 and then 82, and gives "AB".
        text = text.subspan(std::max<std::size_t>(length, 1));
    }
    return kept;
}

}  // namespace

// The template's body is visible in this file only, so the reads that use it have to be defined
// here too.
template <typename T, typename Decode>
bool Reader::Attempt(T& out, Decode decode) {
    // A decode may have taken several parts before it fails: with 8 bytes left, ReadVec3 takes two
    // floats, misses the third, and the position returns to where the first began.
    const std::size_t start = position_;
    T value{};
    // Once the reader has failed, decode is not even run. The result is built in a local value, so
    // a half-read one never reaches the caller.
    if (!failed_ && decode(value)) {
        out = std::move(value);
        return true;
    }
    position_ = start;
    failed_ = true;
    return false;
}

bool Reader::ReadByte(std::uint8_t& out) {
    return Attempt(out, [this](std::uint8_t& value) {
        std::uint64_t wide = 0;
        if (!TakeLittleEndian(1, wide)) return false;
        value = static_cast<std::uint8_t>(wide);
        return true;
    });
}

bool Reader::ReadBytes(std::size_t count, std::span<const std::uint8_t>& out) {
    return Attempt(out, [this, count](std::span<const std::uint8_t>& value) { return Take(count, value); });
}

bool Reader::ReadUInt32LE(std::uint32_t& out) {
    return Attempt(out, [this](std::uint32_t& value) {
        std::uint64_t wide = 0;
        if (!TakeLittleEndian(4, wide)) return false;
        value = static_cast<std::uint32_t>(wide);
        return true;
    });
}

bool Reader::ReadInt64LE(std::int64_t& out) {
    return Attempt(out, [this](std::int64_t& value) {
        std::uint64_t wide = 0;
        if (!TakeLittleEndian(8, wide)) return false;
        value = static_cast<std::int64_t>(wide);
        return true;
    });
}

bool Reader::ReadPackedUInt64(std::uint64_t& out) {
    return Attempt(out, [this](std::uint64_t& value) { return TakePacked(value); });
}

bool Reader::ReadPackedUInt32(std::uint32_t& out) {
    return Attempt(out, [this](std::uint32_t& value) { return TakePacked32(value); });
}

bool Reader::ReadPackedInt32(std::int32_t& out) {
    return Attempt(out, [this](std::int32_t& value) {
        std::uint32_t zigzag = 0;
        if (!TakePacked32(zigzag)) return false;
        // Undoes the zigzag, in which the lowest bit holds the sign: 0, 1, 2, 3 become 0, -1, 1,
        // -2. For 3 the shift gives 1 and the mask is all ones, which flips 1 to -2.
        value = static_cast<std::int32_t>((zigzag >> 1) ^ (0u - (zigzag & 1u)));
        return true;
    });
}

bool Reader::ReadPackedInt64(std::int64_t& out) {
    return Attempt(out, [this](std::int64_t& value) {
        std::uint64_t zigzag = 0;
        if (!TakePacked(zigzag)) return false;
        // Since zigzag is 64 bits wide, the mask is computed in 64 bits as well and flips the
        // upper half too.
        value = static_cast<std::int64_t>((zigzag >> 1) ^ (0u - (zigzag & 1u)));
        return true;
    });
}

bool Reader::ReadOptionalString(std::optional<std::string>& out) {
    return Attempt(out, [this](std::optional<std::string>& value) { return TakeString(value); });
}

bool Reader::ReadString(std::string& out) {
    return Attempt(out, [this](std::string& value) {
        std::optional<std::string> text;
        if (!TakeString(text)) return false;
        value = text.value_or(std::string());
        return true;
    });
}

bool Reader::ReadStringDroppingInvalid(std::string& out) {
    return Attempt(out, [this](std::string& value) {
        std::optional<std::string> text;
        if (!TakeString(text, true)) return false;
        value = text.value_or(std::string());
        return true;
    });
}

bool Reader::ReadBool(bool& out) {
    return Attempt(out, [this](bool& value) {
        std::uint64_t byte = 0;
        // A byte above 1 has already been taken when it is refused; Attempt puts it back.
        if (!TakeLittleEndian(1, byte) || byte > 1) return false;
        value = byte == 1;
        return true;
    });
}

bool Reader::ReadFloat(float& out) {
    return Attempt(out, [this](float& value) { return TakeFloat(value); });
}

bool Reader::ReadVec2(Vec2& out) {
    // The && runs left to right, which fixes the order on the wire: x first, then y.
    return Attempt(out, [this](Vec2& value) { return TakeFloat(value.x) && TakeFloat(value.y); });
}

bool Reader::ReadVec3(Vec3& out) {
    return Attempt(
        out, [this](Vec3& value) { return TakeFloat(value.x) && TakeFloat(value.y) && TakeFloat(value.z); });
}

bool Reader::ReadQuat(Quat& out) {
    return Attempt(out, [this](Quat& value) {
        return TakeFloat(value.x) && TakeFloat(value.y) && TakeFloat(value.z) && TakeFloat(value.w);
    });
}

bool Reader::Take(std::size_t count, std::span<const std::uint8_t>& out) {
    // Compared with what is left, never added to the position, so a huge count cannot wrap.
    if (count > Remaining()) return false;
    out = bytes_.subspan(position_, count);
    position_ += count;
    return true;
}

bool Reader::TakeLittleEndian(std::size_t byteCount, std::uint64_t& out) {
    std::span<const std::uint8_t> bytes;
    if (!Take(byteCount, bytes)) return false;
    out = 0;
    // The first byte is the lowest: 2C 01 gives 44 + 256 = 300. With at most 8 bytes the shift
    // stays within 56 bits.
    for (std::size_t i = 0; i < byteCount; ++i) out |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return true;
}

// Longer forms than a value needs (say 250 followed by 00 00 00) are accepted: the value is
// still unambiguous, and only the writer has to pick the shortest form.
bool Reader::TakePacked(std::uint64_t& out) {
    std::uint64_t lead = 0;
    if (!TakeLittleEndian(1, lead)) return false;
    if (lead <= 240) {
        out = lead;
        return true;
    }
    std::uint64_t rest = 0;
    if (lead <= 248) {
        if (!TakeLittleEndian(1, rest)) return false;
        // Two bytes cover 240 to 2287: lead 242 followed by 5 gives 240 + 256 + 5 = 501.
        out = 240 + ((lead - 241) << 8) + rest;
        return true;
    }
    if (lead == 249) {
        // The only form whose bytes run high byte first.
        std::span<const std::uint8_t> bytes;
        if (!Take(2, bytes)) return false;
        // Three bytes cover 2288 to 67823: 249, 1, 2 gives 2288 + 256 + 2 = 2546.
        out = 2288 + (static_cast<std::uint64_t>(bytes[0]) << 8) + bytes[1];
        return true;
    }
    // From here the lead only tells how many bytes follow, lowest first: 250 means 3 and 255 means
    // 8.
    return TakeLittleEndian(static_cast<std::size_t>(lead - 247), out);
}

bool Reader::TakePacked32(std::uint32_t& out) {
    std::uint64_t wide = 0;
    if (!TakePacked(wide) || wide > std::numeric_limits<std::uint32_t>::max()) return false;
    out = static_cast<std::uint32_t>(wide);
    return true;
}

bool Reader::TakeString(std::optional<std::string>& out, bool dropInvalid) {
    std::uint64_t length = 0;
    if (!TakeLittleEndian(2, length)) return false;
    // The length field is one more than the text's size, which leaves 0 for the null string: 1 is
    // an empty text and 3 a text of two bytes.
    if (length == 0) {
        out.reset();
        return true;
    }
    std::span<const std::uint8_t> text;
    // The limit is checked before anything is taken or allocated.
    if (length - 1 > kMaxStringBytes || !Take(length - 1, text)) return false;
    if (dropInvalid) {
        // Only the copy is filtered. The position has moved past the full text, so the next read
        // starts at the right byte however much was dropped.
        out = WellFormedPart(text);
        return true;
    }
    if (!IsUtf8(text)) return false;
    out.emplace(text.begin(), text.end());
    return true;
}

bool Reader::TakeFloat(float& out) {
    std::uint64_t bits = 0;
    if (!TakeLittleEndian(4, bits)) return false;
    // The bits are taken over as they are, so every pattern is accepted, infinities and NaN
    // included.
    out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    return true;
}

}  // namespace felt
