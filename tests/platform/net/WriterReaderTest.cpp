/*
 * Pins down the byte format that Writer produces and Reader accepts. Most checks write a value,
 * compare the bytes with a literal, then read them back and expect the reader to be at its end.
 * The reject table feeds malformed bytes to single reads and expects three things: failure, an
 * untouched output and an unmoved position. The last test puts one field of every kind into a
 * message and cuts it at each length, relying on the rule that a failed reader refuses all later
 * reads.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Hex(const Bytes& bytes) {
    std::ostringstream out;
    // The hex setting stays on the stream but does not pad, so bytes below 16 get their leading
    // zero by hand. int{b} makes the byte print as a number and not as a character.
    for (const std::uint8_t b : bytes)
        out << std::hex << std::uppercase << (b < 16 ? "0" : "") << int{b} << ' ';
    return out.str();
}

Bytes Written(const std::function<void(Writer&)>& write) {
    Writer writer;
    write(writer);
    return writer.Take();
}

Bytes Concat(Bytes head, const std::string& tail) {
    // Copies the text byte by byte without a terminator, so UTF-8 bytes above 0x7F pass through
    // unchanged.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();

// ---- packed integers ----

struct PackedCase {
    std::uint64_t value;
    // The whole encoded length, marker byte included.
    std::size_t size;
    std::uint8_t first;
};

TEST(WriterReaderTest, PackedBoundariesTakeTheirSizeAndMarker) {
    // The cases sit on both sides of the size steps. Up to 240 the byte is the value itself.
    // Markers F1 to F8 add one byte: 240 + 256 * (marker - 0xF1) + byte, so F8 FF is 240 + 1792 +
    // 255 = 2287. F9 adds two bytes holding the value minus 2288, which reaches 2288 + 65535 =
    // 67823. From FA to FF the marker is followed by three to eight bytes of the plain value.
    const PackedCase cases[] = {
        {0, 1, 0x00},
        {240, 1, 0xF0},
        {241, 2, 0xF1},
        {2287, 2, 0xF8},
        {2288, 3, 0xF9},
        {67823, 3, 0xF9},
        {67824, 4, 0xFA},
        {(1ull << 24) - 1, 4, 0xFA},
        {1ull << 24, 5, 0xFB},
        {(1ull << 32) - 1, 5, 0xFB},
        {1ull << 32, 6, 0xFC},
        {(1ull << 40) - 1, 6, 0xFC},
        {1ull << 40, 7, 0xFD},
        {1ull << 48, 8, 0xFE},
        {(1ull << 56) - 1, 8, 0xFE},
        {1ull << 56, 9, 0xFF},
        {kU64Max, 9, 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Bytes bytes = Written([&](Writer& w) { w.WritePackedUInt64(c.value); });
        ASSERT_EQ(bytes.size(), c.size) << Hex(bytes);
        EXPECT_EQ(bytes[0], c.first);

        Reader reader(bytes);
        std::uint64_t back = 0;
        ASSERT_TRUE(reader.ReadPackedUInt64(back));
        EXPECT_EQ(back, c.value);
        EXPECT_TRUE(reader.AtEnd());

        // The 32-bit forms share the encoding and reject what does not fit.
        const bool fits = c.value <= std::numeric_limits<std::uint32_t>::max();
        if (fits) {
            EXPECT_EQ(Written([&](Writer& w) { w.WritePackedUInt32(static_cast<std::uint32_t>(c.value)); }),
                      bytes);
        }
        Reader narrow(bytes);
        // A sentinel: a refused read must leave it at 7.
        std::uint32_t back32 = 7;
        EXPECT_EQ(narrow.ReadPackedUInt32(back32), fits);
        EXPECT_EQ(back32, fits ? c.value : 7u);
    }
}

TEST(WriterReaderTest, PackedExactBytes) {
    // For 500, 500 - 240 = 260 = 1 * 256 + 4, which gives F2 04. For 3000, 3000 - 2288 = 712 =
    // 0x02C8, stored high byte first. From marker FA on the low byte comes first: 67824 is
    // 0x0108F0 and is written F0 08 01.
    const std::pair<std::uint64_t, Bytes> cases[] = {
        {241, {0xF1, 0x01}},
        {500, {0xF2, 0x04}},
        {2287, {0xF8, 0xFF}},
        {2288, {0xF9, 0x00, 0x00}},
        {3000, {0xF9, 0x02, 0xC8}},  // high byte first in this form
        {67823, {0xF9, 0xFF, 0xFF}},
        {67824, {0xFA, 0xF0, 0x08, 0x01}},
        {1ull << 24, {0xFB, 0x00, 0x00, 0x00, 0x01}},
        {0x0102030405ull, {0xFC, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {kU64Max, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [v, expected] : cases) {
        const auto value = v;  // a structured binding cannot be captured on every compiler we use
        const Bytes bytes = Written([&](Writer& w) { w.WritePackedUInt64(value); });
        EXPECT_EQ(bytes, expected) << value << ": " << Hex(bytes);
    }
}

// A value written in a longer form than needed still reads: the writer alone keeps to the shortest.
TEST(WriterReaderTest, PackedLongerFormsStillRead) {
    // Marker FA with three bytes holds 5, and FF with eight bytes holds 1, though one byte would
    // do for either.
    const std::pair<Bytes, std::uint64_t> cases[] = {
        {{0xFA, 0x05, 0x00, 0x00}, 5},
        {{0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 1},
    };
    for (const auto& [bytes, expected] : cases) {
        Reader reader(bytes);
        std::uint64_t value = 0;
        EXPECT_TRUE(reader.ReadPackedUInt64(value) && value == expected) << Hex(bytes);
    }
}

TEST(WriterReaderTest, PackedSigned32IsZigzagged) {
    // Zigzag maps n to 2n when it is not negative and to -2n - 1 when it is, so small magnitudes
    // stay short. For example -121 becomes 241, the first value that needs two bytes, and the
    // minimum becomes 0xFFFFFFFF.
    const std::pair<std::int32_t, Bytes> cases[] = {
        {0, {0x00}},
        {-1, {0x01}},
        {1, {0x02}},
        {2, {0x04}},
        {8, {0x10}},
        {54, {0x6C}},
        {-121, {0xF1, 0x01}},
        {std::numeric_limits<std::int32_t>::max(), {0xFB, 0xFE, 0xFF, 0xFF, 0xFF}},
        {std::numeric_limits<std::int32_t>::min(), {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [v, expected] : cases) {
        const auto value = v;  // a structured binding cannot be captured on every compiler we use
        const Bytes bytes = Written([&](Writer& w) { w.WritePackedInt32(value); });
        EXPECT_EQ(bytes, expected) << value << ": " << Hex(bytes);
        Reader reader(bytes);
        std::int32_t back = 0;
        EXPECT_TRUE(reader.ReadPackedInt32(back) && back == value) << value;
    }
}

TEST(WriterReaderTest, PackedSigned64IsZigzagged) {
    // Marker FF and eight bytes of FF are 2^64 - 1, the zigzag form of the 64-bit minimum.
    const Bytes nineFF(9, 0xFF);
    Bytes maxBytes = nineFF;
    // The maximum maps to 2^64 - 2, one less than the minimum does. Index 0 is the marker and the
    // low byte comes first, so the difference is at index 1.
    maxBytes[1] = 0xFE;
    const std::pair<std::int64_t, Bytes> cases[] = {
        {0, {0x00}},
        {-1, {0x01}},
        {54, {0x6C}},
        {-(1ll << 40), {0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {std::numeric_limits<std::int64_t>::max(), maxBytes},
        {std::numeric_limits<std::int64_t>::min(), nineFF},
    };
    for (const auto& [v, expected] : cases) {
        const auto value = v;  // a structured binding cannot be captured on every compiler we use
        const Bytes bytes = Written([&](Writer& w) { w.WritePackedInt64(value); });
        EXPECT_EQ(bytes, expected) << value << ": " << Hex(bytes);
        Reader reader(bytes);
        std::int64_t back = 0;
        EXPECT_TRUE(reader.ReadPackedInt64(back) && back == value) << value;
    }
}

TEST(WriterReaderTest, FixedIntegersAreLittleEndian) {
    // Fixed-width integers keep their full size whatever the value: 4 + 8 bytes, with -2 as FE
    // followed by seven FF.
    const Bytes bytes = Written([](Writer& w) {
        w.WriteUInt32LE(0x12345678);
        w.WriteInt64LE(-2);
    });
    EXPECT_EQ(bytes, (Bytes{0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    Reader reader(bytes);
    std::uint32_t u = 0;
    std::int64_t i = 0;
    EXPECT_TRUE(reader.ReadUInt32LE(u) && reader.ReadInt64LE(i) && reader.AtEnd());
    EXPECT_EQ(u, 0x12345678u);
    EXPECT_EQ(i, -2);
}

// ---- strings ----

TEST(WriterReaderTest, StringLengthCountsBytesPlusOne) {
    // The length is two bytes, low byte first. Zero is kept for null, so an empty string is 1 and
    // "Gaming room" with its 11 bytes is 12, 0x0C. The last text has fewer characters than bytes:
    // its 15 bytes give 0x10.
    const std::pair<std::optional<std::string>, Bytes> cases[] = {
        {"Gaming room", Concat({0x0C, 0x00}, "Gaming room")},
        {"", {0x01, 0x00}},
        {std::nullopt, {0x00, 0x00}},
        {"Carr\xC3\xA9 \xE2\x99\xA0 \xF0\x9F\x82\xA1",
         Concat({0x10, 0x00}, "Carr\xC3\xA9 \xE2\x99\xA0 \xF0\x9F\x82\xA1")},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.value_or("(null)"));
        Writer writer;
        ASSERT_TRUE(writer.WriteOptionalString(text));
        EXPECT_EQ(writer.Data(), expected) << Hex(writer.Data());

        Reader reader(writer.Data());
        // Starts with text, so that reading null has to clear it and not just leave it alone.
        std::optional<std::string> back = "sentinel";
        ASSERT_TRUE(reader.ReadOptionalString(back));
        EXPECT_EQ(back, text);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(WriterReaderTest, NullStringReadsAsEmptyText) {
    Writer writer;
    writer.WriteNullString();
    // The second string shows that the null one took exactly its two length bytes.
    ASSERT_TRUE(writer.WriteString("x"));
    Reader reader(writer.Data());
    std::string first = "sentinel";
    std::string second;
    EXPECT_TRUE(reader.ReadString(first) && reader.ReadString(second));
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "x");
}

TEST(WriterReaderTest, LongestStringIsAcceptedAndOneByteMoreRefused) {
    // The limit counts bytes of text. The stored length is one higher, 32768 or 0x8000, so the low
    // byte 00 comes first and 80 second.
    const std::string longest(Writer::kMaxStringBytes, 'a');
    Writer writer;
    ASSERT_TRUE(writer.WriteString(longest));
    EXPECT_EQ(writer.Data()[0], 0x00);
    EXPECT_EQ(writer.Data()[1], 0x80);  // L = 32768
    Reader reader(writer.Data());
    std::string back;
    EXPECT_TRUE(reader.ReadString(back) && back == longest);

    writer.Clear();
    EXPECT_FALSE(writer.WriteString(longest + 'a'));
    EXPECT_FALSE(writer.WriteOptionalString(longest + 'a'));
    // A refused string must not leave even its length behind, or the rest of the message would be
    // misread.
    EXPECT_EQ(writer.Size(), 0u);
}

// ---- floats ----

std::vector<std::uint32_t> Bits(std::initializer_list<float> values) {
    // Comparing bit patterns is stricter than comparing floats: NaN is not equal to itself, and
    // -0.0 equals 0.0.
    std::vector<std::uint32_t> bits;
    for (const float v : values) bits.push_back(std::bit_cast<std::uint32_t>(v));
    return bits;
}

TEST(WriterReaderTest, FloatsVectorsAndQuaternionsRoundTripBitExactly) {
    // Values that a conversion or a rounding step could alter: a NaN with extra bits set, the
    // smallest denormal, infinity and negative zero.
    const float nanWithPayload = std::bit_cast<float>(std::uint32_t{0x7FC12345});
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float inf = std::numeric_limits<float>::infinity();
    const Vec2 v2{-0.0f, 1.5f};
    const Vec3 v3{tiny, -inf, 3.25e38f};
    const Quat q{nanWithPayload, -0.0f, 0.5f, -1.0f};

    Writer writer;
    writer.WriteFloat(1.0f);
    writer.WriteVec2(v2);
    writer.WriteVec3(v3);
    writer.WriteQuat(q);
    // Ten floats at four bytes each, with no length or padding between them.
    ASSERT_EQ(writer.Size(), 4u + 8u + 12u + 16u);
    // 1.0f has the bits 0x3F800000, written low byte first.
    EXPECT_EQ(Bytes(writer.Data().begin(), writer.Data().begin() + 4), (Bytes{0x00, 0x00, 0x80, 0x3F}));

    Reader reader(writer.Data());
    float f = 0;
    Vec2 b2;
    Vec3 b3;
    Quat bq;
    ASSERT_TRUE(reader.ReadFloat(f) && reader.ReadVec2(b2) && reader.ReadVec3(b3) && reader.ReadQuat(bq));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(Bits({b2.x, b2.y}), Bits({v2.x, v2.y}));
    EXPECT_EQ(Bits({b3.x, b3.y, b3.z}), Bits({v3.x, v3.y, v3.z}));
    EXPECT_EQ(Bits({bq.x, bq.y, bq.z, bq.w}), Bits({q.x, q.y, q.z, q.w}));
}

TEST(WriterReaderTest, QuaternionComponentsGoXYZW) {
    const Bytes bytes = Written([](Writer& w) { w.WriteQuat(Quat::Identity()); });
    // The identity has x, y and z at zero, which makes 12 zero bytes; w is 1 and must come last.
    Bytes expected(12, 0x00);
    expected.insert(expected.end(), {0x00, 0x00, 0x80, 0x3F});
    EXPECT_EQ(bytes, expected);
}

TEST(WriterReaderTest, BoolIsOneByte) {
    const Bytes bytes = Written([](Writer& w) {
        w.WriteBool(false);
        w.WriteBool(true);
    });
    EXPECT_EQ(bytes, (Bytes{0x00, 0x01}));
}

// ---- writer buffer ----

TEST(WriterTest, TakeHandsOverAndEmpties) {
    Writer writer;
    writer.WriteBytes(Bytes{1, 2, 3});
    writer.WriteBytes(writer.Data());  // appending its own bytes must not read freed memory
    EXPECT_EQ(writer.Data(), (Bytes{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(writer.Take(), (Bytes{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(writer.Size(), 0u);
    // The writer must be usable again after Take, starting from an empty buffer.
    writer.WriteByte(9);
    EXPECT_EQ(writer.Data(), Bytes{9});
}

// ---- rejects ----

struct RejectCase {
    // Names the failing row in the trace, as the rows share one loop.
    const char* name;
    Bytes bytes;
    // Runs one read into a sentinel; reports whether it succeeded and whether the sentinel survived.
    std::function<std::pair<bool, bool>(Reader&)> read;
};

template <typename T, typename Read>
std::function<std::pair<bool, bool>(Reader&)> Into(T sentinel, Read read) {
    // Wraps a typed read so that rows of different types fit into one table. Each call reads into
    // its own copy of the sentinel and reports success first, then whether the copy still equals
    // the sentinel.
    return [sentinel, read](Reader& reader) {
        T out = sentinel;
        const bool ok = read(reader, out);
        return std::pair{ok, out == sentinel};
    };
}

const auto kString = [](Reader& r, std::string& out) { return r.ReadString(out); };
const auto kOptionalString = [](Reader& r, std::optional<std::string>& out) {
    return r.ReadOptionalString(out);
};

// Takes the raw length field and the body size separately so that they can disagree: StringOf(6,
// 4) announces 5 bytes of text and supplies 4.
Bytes StringOf(std::uint16_t length, std::size_t bodyBytes, std::uint8_t fill = 'a') {
    Bytes bytes{static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8)};
    bytes.insert(bytes.end(), bodyBytes, fill);
    return bytes;
}

Bytes BadText(const Bytes& body) {
    // The length field is right for the body, two bytes giving 3, so a refusal can come only from
    // the text not being valid UTF-8.
    Bytes bytes = StringOf(static_cast<std::uint16_t>(body.size() + 1), 0);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

TEST(ReaderTest, RejectsMalformedInputWithoutTakingAnything) {
    const std::string s = "sentinel";
    // Rows for packed values cover input that is cut short and 2^32, which is well formed but too
    // large for 32 bits. The string rows cover lengths over the limit, missing bytes, and broken
    // UTF-8: overlong forms, a surrogate, a code point that is too high, and stray or missing
    // continuation bytes.
    const RejectCase cases[] = {
        {"bool byte 2", {0x02}, Into(true, [](Reader& r, bool& o) { return r.ReadBool(o); })},
        {"bool past end", {}, Into(true, [](Reader& r, bool& o) { return r.ReadBool(o); })},
        {"u32 of 2^32",
         {0xFC, 0x00, 0x00, 0x00, 0x00, 0x01},
         Into(7u, [](Reader& r, std::uint32_t& o) { return r.ReadPackedUInt32(o); })},
        {"i32 of 2^32",
         {0xFC, 0x00, 0x00, 0x00, 0x00, 0x01},
         Into(7, [](Reader& r, std::int32_t& o) { return r.ReadPackedInt32(o); })},
        {"packed cut after marker",
         {0xFF, 0x01, 0x02},
         Into(std::uint64_t{7}, [](Reader& r, std::uint64_t& o) { return r.ReadPackedUInt64(o); })},
        {"two-byte packed cut",
         {0xF1},
         Into(std::int64_t{7}, [](Reader& r, std::int64_t& o) { return r.ReadPackedInt64(o); })},
        {"u32 LE cut", {1, 2, 3}, Into(7u, [](Reader& r, std::uint32_t& o) { return r.ReadUInt32LE(o); })},
        {"string length 32769", StringOf(32769, 32768), Into(s, kString)},
        {"string length 65535", StringOf(65535, 65534), Into(std::optional(s), kOptionalString)},
        {"string body cut", StringOf(6, 4), Into(s, kString)},
        {"string length cut", {0x05}, Into(std::optional(s), kOptionalString)},
        {"overlong slash", BadText({0xC0, 0xAF}), Into(s, kString)},
        {"overlong three-byte", BadText({0xE0, 0x80, 0xAF}), Into(s, kString)},
        {"surrogate", BadText({0xED, 0xA0, 0x80}), Into(s, kString)},
        {"past U+10FFFF", BadText({0xF4, 0x90, 0x80, 0x80}), Into(std::optional(s), kOptionalString)},
        {"lone continuation", BadText({'a', 0x80}), Into(s, kString)},
        {"sequence cut by the length", BadText({'a', 0xE2, 0x82}), Into(s, kString)},
        {"bad continuation", BadText({0xE2, 0x28, 0xA1}), Into(s, kString)},
        {"byte FF", BadText({0xFF}), Into(s, kString)},
        {"vec3 cut", Bytes(11, 0), Into(Vec3{1, 2, 3}, [](Reader& r, Vec3& o) { return r.ReadVec3(o); })},
        {"quat cut", Bytes(15, 0), Into(Quat{1, 2, 3, 4}, [](Reader& r, Quat& o) { return r.ReadQuat(o); })},
        {"bytes past end",
         {1, 2},
         Into(std::size_t{7},
              [](Reader& r, std::size_t& o) {
                  std::span<const std::uint8_t> view;
                  const bool ok = r.ReadBytes(3, view);
                  // A span has no == for the sentinel check, so the size stands in for it and is
                  // stored only when the read succeeds.
                  if (ok) o = view.size();
                  return ok;
              })},
        {"huge byte count",
         {1, 2},
         Into(std::size_t{7},
              [](Reader& r, std::size_t& o) {
                  std::span<const std::uint8_t> view;
                  // The largest possible count must be refused just as 3 is above.
                  const bool ok = r.ReadBytes(std::numeric_limits<std::size_t>::max(), view);
                  if (ok) o = view.size();
                  return ok;
              })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader(c.bytes);
        const auto [ok, unchanged] = c.read(reader);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(unchanged);
        EXPECT_TRUE(reader.Failed());
        // Holds even where part of the value could be read: with a cut string body the two length
        // bytes are there, yet the position goes back to the start of the value.
        EXPECT_EQ(reader.Position(), 0u);
    }
}

TEST(ReaderTest, AcceptsTheLongestStringLength) {
    // The counterpart of the 32769 row in the reject table: a length field of 32768 means 32767
    // bytes of text and is the highest one accepted.
    const Bytes bytes = StringOf(32768, 32767);
    Reader reader(bytes);
    std::string text;
    EXPECT_TRUE(reader.ReadString(text));
    EXPECT_EQ(text.size(), 32767u);
}

TEST(ReaderTest, FailureIsSticky) {
    const Bytes bytes{0x01, 0x02, 0x03, 0x04};
    Reader reader(bytes);
    bool flag = false;
    std::uint8_t byte = 0;
    ASSERT_TRUE(reader.ReadBool(flag));
    EXPECT_FALSE(reader.ReadBool(flag));  // 02 is no bool
    EXPECT_FALSE(reader.ReadByte(byte));  // the bytes are there, but the message is already bad
    EXPECT_FALSE(reader.ReadByte(byte));
    EXPECT_EQ(byte, 0);
    EXPECT_TRUE(reader.Failed());
    // Only the first bool was taken. The refused 02 is not consumed, and the three bytes from it
    // onward still count as remaining.
    EXPECT_EQ(reader.Position(), 1u);
    EXPECT_EQ(reader.Remaining(), 3u);
}

// ---- truncation ----

// One field of every kind, written and read in the same order.
struct Message {
    std::uint8_t byte = 0;
    std::uint32_t length = 0;
    std::int64_t handshake = 0;
    std::uint64_t big = 0;
    std::int32_t negative = 0;
    std::string name;
    // Starts non-null, so a read that failed to store null would show up in the comparison.
    std::optional<std::string> none = "sentinel";
    bool flag = false;
    float ratio = 0;
    Vec2 point;
    Vec3 position;
    Quat rotation{0, 0, 0, 0};
    std::uint32_t id = 0;
    std::int64_t serverId = 0;
    // A span owns nothing: the bytes it points to must live until the messages have been compared.
    std::span<const std::uint8_t> tail;

    bool operator==(const Message& o) const {
        // Floats are compared by value here, so the message must not hold NaN. Spans have no ==,
        // hence ranges::equal for the tail.
        return byte == o.byte && length == o.length && handshake == o.handshake && big == o.big &&
               negative == o.negative && name == o.name && none == o.none && flag == o.flag &&
               ratio == o.ratio && point == o.point && position == o.position && rotation == o.rotation &&
               id == o.id && serverId == o.serverId && std::ranges::equal(tail, o.tail);
    }
};

// The tail goes out without a length, so ReadMessage takes its size from here; a sent message must
// use exactly these bytes.
const Bytes kTail{0xAB, 0xCD};

// Writes the message and returns the end offset of each field.
std::vector<std::size_t> WriteMessage(Writer& w, const Message& m) {
    std::vector<std::size_t> ends;
    // This order is the wire format of the test message and must match ReadMessage. One function
    // per field lets the loop below note the size after each.
    const std::function<void()> fields[] = {
        [&] { w.WriteByte(m.byte); },
        [&] { w.WriteUInt32LE(m.length); },
        [&] { w.WriteInt64LE(m.handshake); },
        [&] { w.WritePackedUInt64(m.big); },
        [&] { w.WritePackedInt32(m.negative); },
        [&] { w.WriteString(m.name); },
        [&] { w.WriteOptionalString(m.none); },
        [&] { w.WriteBool(m.flag); },
        [&] { w.WriteFloat(m.ratio); },
        [&] { w.WriteVec2(m.point); },
        [&] { w.WriteVec3(m.position); },
        [&] { w.WriteQuat(m.rotation); },
        [&] { w.WritePackedUInt32(m.id); },
        [&] { w.WritePackedInt64(m.serverId); },
        [&] { w.WriteBytes(m.tail); },
    };
    for (const auto& write : fields) {
        write();
        ends.push_back(w.Size());
    }
    return ends;
}

// Reads every field whatever happens: a failed reader refuses the rest by itself.
void ReadMessage(Reader& r, Message& m) {
    // The results are not checked here; callers ask Failed() once at the end, which is enough
    // because a failure sticks.
    r.ReadByte(m.byte);
    r.ReadUInt32LE(m.length);
    r.ReadInt64LE(m.handshake);
    r.ReadPackedUInt64(m.big);
    r.ReadPackedInt32(m.negative);
    r.ReadString(m.name);
    r.ReadOptionalString(m.none);
    r.ReadBool(m.flag);
    r.ReadFloat(m.ratio);
    r.ReadVec2(m.point);
    r.ReadVec3(m.position);
    r.ReadQuat(m.rotation);
    r.ReadPackedUInt32(m.id);
    r.ReadPackedInt64(m.serverId);
    r.ReadBytes(kTail.size(), m.tail);
}

TEST(ReaderTest, EveryTruncationOfAMessageFailsAtTheCutField) {
    // Several values are chosen to take more than one byte, so that cuts also fall inside fields:
    // 2^40 + 3 takes seven bytes, -300 becomes 599 and takes two, and 70000 takes four.
    Message sent;
    sent.byte = 0x7E;
    sent.length = 0xDEADBEEF;
    sent.handshake = -0x0123456789ABCDEF;
    sent.big = (1ull << 40) + 3;
    sent.negative = -300;
    sent.name = "Gaming room";
    sent.none = std::nullopt;
    sent.flag = true;
    sent.ratio = 0.75f;
    sent.point = {1, -2};
    sent.position = {3, 4, -5};
    sent.rotation = Quat::Euler(0, 180, 30);
    sent.id = 70000;
    sent.serverId = std::numeric_limits<std::int64_t>::min() + 1;
    sent.tail = kTail;

    Writer writer;
    const std::vector<std::size_t> ends = WriteMessage(writer, sent);
    const Bytes& full = writer.Data();

    // The complete message has to read back first; otherwise the failures below would say nothing
    // about the cut.
    Message whole;
    Reader complete(full);
    ReadMessage(complete, whole);
    ASSERT_FALSE(complete.Failed());
    EXPECT_TRUE(complete.AtEnd());
    EXPECT_TRUE(whole == sent);

    // Covers every proper prefix, from the empty one to the message without its last byte.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A view into the writer's buffer and not a copy, so the writer must not be written to
        // while this loop runs.
        const std::span<const std::uint8_t> prefix(full.data(), cut);
        Reader reader(prefix);
        Message received;
        ReadMessage(reader, received);
        EXPECT_TRUE(reader.Failed());
        // The reader stops at the start of the first field that does not fit in the prefix.
        std::size_t fieldStart = 0;
        // A field that ends exactly at the cut still fits. The first two fields end at 1 and 5: a
        // cut at 3 leaves the reader at 1, and a cut at 5 leaves it at 5.
        for (const std::size_t end : ends) {
            if (end > cut) break;
            fieldStart = end;
        }
        EXPECT_EQ(reader.Position(), fieldStart);
    }
}

}  // namespace
}  // namespace felt
