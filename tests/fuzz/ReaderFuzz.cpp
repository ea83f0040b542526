// Fuzz entry for the Reader. The input is its own script: each step reads an opcode byte and then
// the value that opcode names, so the fuzzer explores every decoder and every order of them. Any
// value that decodes must write back and read again to the same value, bit for bit.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {
namespace {

// Comparing with == would fail a NaN that came back intact and would pass a -0.0 that came back as
// 0.0; the bit patterns avoid both.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameBits(Vec2 a, Vec2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}
bool SameBits(Vec3 a, Vec3 b) {
    return SameBits(a.XY(), b.XY()) && SameBits(a.z, b.z);
}
bool SameBits(const Quat& a, const Quat& b) {
    return SameBits(Vec3{a.x, a.y, a.z}, Vec3{b.x, b.y, b.z}) && SameBits(a.w, b.w);
}
// Takes the integers, bools and strings. For floats, vectors and Quat the plain overloads above
// match equally well and win over a template, so those never fall back to ==.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return a == b;
}

// Aborts rather than returning a result, because the fuzzer notices a crash; unlike assert, it
// stays in force when NDEBUG is defined.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Reads one T; when it decodes, writes it and reads it back from the fresh bytes.
template <typename T, typename Read, typename Write>
bool RoundTrip(Reader& reader, Read read, Write write) {
    T value{};
    // Input that does not decode is no error here: the false travels through Step and ends the
    // loop in the entry point.
    if (!read(reader, value)) return false;
    Writer writer;
    write(writer, value);
    Reader again(writer.Data());
    T back{};
    // AtEnd catches a writer that emits more than the reader takes, which comparing the values
    // alone would miss.
    Check(read(again, back) && again.AtEnd() && SameBits(back, value));
    return true;
}

// The first byte is the length: 3 takes the next three bytes, and 0 must give an empty span.
// Nothing is written back, so the span's size is what gets checked.
bool ReadCountedBytes(Reader& reader) {
    std::uint8_t count = 0;
    std::span<const std::uint8_t> bytes;
    if (!reader.ReadByte(count) || !reader.ReadBytes(count, bytes)) return false;
    Check(bytes.size() == count);
    return true;
}

bool Step(Reader& r, std::uint8_t op) {
    // The remainder gives every opcode byte a meaning: 37 % 16 is 5, a packed 32-bit value, and 15
    // goes to the default, a Quat.
    switch (op % 16) {
        case 0:
            return RoundTrip<std::uint8_t>(
                r, [](Reader& x, auto& v) { return x.ReadByte(v); },
                [](Writer& w, auto v) { w.WriteByte(v); });
        case 1:
            return ReadCountedBytes(r);
        case 2:
            return RoundTrip<std::uint32_t>(
                r, [](Reader& x, auto& v) { return x.ReadUInt32LE(v); },
                [](Writer& w, auto v) { w.WriteUInt32LE(v); });
        case 3:
            return RoundTrip<std::int64_t>(
                r, [](Reader& x, auto& v) { return x.ReadInt64LE(v); },
                [](Writer& w, auto v) { w.WriteInt64LE(v); });
        case 4:
            return RoundTrip<std::uint64_t>(
                r, [](Reader& x, auto& v) { return x.ReadPackedUInt64(v); },
                [](Writer& w, auto v) { w.WritePackedUInt64(v); });
        case 5:
            return RoundTrip<std::uint32_t>(
                r, [](Reader& x, auto& v) { return x.ReadPackedUInt32(v); },
                [](Writer& w, auto v) { w.WritePackedUInt32(v); });
        case 6:
            return RoundTrip<std::int32_t>(
                r, [](Reader& x, auto& v) { return x.ReadPackedInt32(v); },
                [](Writer& w, auto v) { w.WritePackedInt32(v); });
        case 7:
            return RoundTrip<std::int64_t>(
                r, [](Reader& x, auto& v) { return x.ReadPackedInt64(v); },
                [](Writer& w, auto v) { w.WritePackedInt64(v); });
        case 8:
            // Equality of optionals tells an absent string from an empty one, so an encoding that
            // merged the two would be caught.
            return RoundTrip<std::optional<std::string>>(
                r, [](Reader& x, auto& v) { return x.ReadOptionalString(v); },
                [](Writer& w, const auto& v) { Check(w.WriteOptionalString(v)); });
        case 9:
            return RoundTrip<std::string>(
                r, [](Reader& x, auto& v) { return x.ReadString(v); },
                [](Writer& w, const auto& v) { Check(w.WriteString(v)); });
        case 10:
            return RoundTrip<bool>(
                r, [](Reader& x, auto& v) { return x.ReadBool(v); },
                [](Writer& w, auto v) { w.WriteBool(v); });
        case 11:
            return RoundTrip<float>(
                r, [](Reader& x, auto& v) { return x.ReadFloat(v); },
                [](Writer& w, auto v) { w.WriteFloat(v); });
        case 12:
            return RoundTrip<Vec2>(
                r, [](Reader& x, auto& v) { return x.ReadVec2(v); },
                [](Writer& w, auto v) { w.WriteVec2(v); });
        case 13:
            return RoundTrip<Vec3>(
                r, [](Reader& x, auto& v) { return x.ReadVec3(v); },
                [](Writer& w, auto v) { w.WriteVec3(v); });
        case 14:
            // What is left of broken text is well-formed UTF-8, which the writer takes.
            return RoundTrip<std::string>(
                r, [](Reader& x, auto& v) { return x.ReadStringDroppingInvalid(v); },
                [](Writer& w, const auto& v) {
                    Check(w.WriteString(v));
                    // RoundTrip rereads with the same lenient reader, which could drop a leftover
                    // bad byte again and hide it. Reading here with ReadString shows that the
                    // cleaned text passes without any dropping.
                    Reader strict(w.Data());
                    std::string text;
                    Check(strict.ReadString(text) && text == v);
                });
        default:
            return RoundTrip<Quat>(
                r, [](Reader& x, auto& v) { return x.ReadQuat(v); },
                [](Writer& w, const auto& v) { w.WriteQuat(v); });
    }
}

}  // namespace
}  // namespace felt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    felt::Reader reader(std::span<const std::uint8_t>(data, size));
    std::uint8_t op = 0;
    // Each pass consumes at least the opcode byte, so the loop ends for any input, either when the
    // bytes run out or when a value does not decode.
    while (reader.ReadByte(op) && felt::Step(reader, op)) {
    }
    // Holds wherever the reader stopped: in a 10-byte input halted at position 4, six bytes must
    // remain.
    felt::Check(reader.Position() + reader.Remaining() == size);
    // With bytes left over, the opcode read would have succeeded, so only a failed value can have
    // ended the loop.
    if (!reader.AtEnd()) felt::Check(reader.Failed());
    // A failed reader stays failed and takes nothing more.
    const std::size_t stoppedAt = reader.Position();
    // Both ways out of the loop go through a failed read, the opcode at the end of the input or a
    // value inside Step, so this holds for an empty input too.
    felt::Check(!reader.ReadByte(op) && reader.Failed() && reader.Position() == stoppedAt);
    return 0;
}
