/*
 * Pins the byte layout of the discovery request and answer, with no socket involved. One room is
 * kept both as a DiscoveryResponse and as hand-written bytes, so encoding and decoding are each
 * checked against fixed data and not merely against each other. The failure tests cut or damage
 * those bytes, or build an answer with one bad field, then look at the status, the error text and
 * whether the output was touched. Three outcomes are told apart: accepted, foreign handshake and
 * malformed, the last of which comes with a reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Writer.h"
#include "session/DiscoveryRequest.h"
#include "session/DiscoveryResponse.h"
#include "session/DiscoverySettings.h"

namespace felt {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Status = DiscoveryDatagram::Status;

constexpr std::int64_t kHandshake = DiscoverySettings::kDefaultHandshake;
// The 64-bit handshake travels low byte first, so 0x46 is its lowest byte.
const Bytes kHandshakeBytes = {0x46, 0x45, 0x4C, 0x54, 0x44, 0x49, 0x53, 0x43};  // "FELTDISC"

void Append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}
// Adds the characters alone: the caller first writes the two-byte length, which is the size plus
// one.
void AppendText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The room of the example: "Gaming room", 2 of 8 players, "deck_1" with 54 counts of 1.
DiscoveryResponse ExampleRoom() {
    // The watcher fields keep their defaults, which is what an answer ending right after
    // cardCounts has to decode to.
    DiscoveryResponse room;
    room.uri = *RoomUri::Parse("tcp4://pixel:7777");
    room.serverId = 0x123456789;
    room.name = "Gaming room";
    room.nbrOfPlayers = 2;
    room.maxNbrOfPlayers = 8;
    room.version = "V 2.1.0";
    room.deckDefinitionId = "deck_1";
    room.cardCounts = std::vector<std::int32_t>(54, 1);
    return room;
}

// Texts carry a two-byte length, low byte first, holding the size plus one, which leaves 0 for a
// null text. Integers after the handshake are zigzagged: n from 0 up becomes 2n and a negative n
// becomes -2n - 1, so the 2 players are 0x04 and the limit of 8 is 0x10. The whole comes to 120
// bytes.
Bytes ExampleBytes() {
    Bytes bytes = kHandshakeBytes;
    Append(bytes, {18, 0});  // 17 bytes of uri, plus one
    AppendText(bytes, "tcp4://pixel:7777");
    Append(bytes, {252, 0x12, 0xCF, 0x8A, 0x46, 0x02});  // serverId zigzagged: 0x2468ACF12 in 5 bytes
    Append(bytes, {0x0C, 0x00});
    AppendText(bytes, "Gaming room");
    Append(bytes, {0x04, 0x10, 0x08, 0x00});
    AppendText(bytes, "V 2.1.0");
    Append(bytes, {0x07, 0x00});
    AppendText(bytes, "deck_1");
    // The count of 54 zigzags to 108, which is 0x6C, and each element of 1 to 0x02.
    Append(bytes, {0x6C});
    Append(bytes, Bytes(54, 0x02));
    return bytes;
}

// The example up to its count of cardCounts, which each case writes itself.
Bytes ExampleWithoutCounts() {
    Bytes bytes = ExampleBytes();
    // 55 is the one-byte count plus its 54 one-byte elements, so this number has to follow any
    // change to the example's counts.
    bytes.resize(bytes.size() - 55);
    return bytes;
}

Status DecodeResponse(const Bytes& bytes, DiscoveryResponse& out, std::string& error) {
    return DiscoveryResponse::Decode(bytes, kHandshake, out, error);
}

// The room's watchers follow the listed bytes: 3 of them (zigzagged), and watchers taken. An answer
// without them (a host of before) reads as a room that none watch and that takes none.
TEST(DiscoveryCodecTest, TheExampleRoomEncodesToTheListedBytesAndBack) {
    DiscoveryResponse watched = ExampleRoom();
    watched.nbrOfWatchers = 3;
    watched.watchersAllowed = true;
    Bytes listed = ExampleBytes();
    Append(listed, {0x06, 0x01});
    const std::optional<Bytes> encoded = watched.Encode(kHandshake);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded, listed);

    DiscoveryResponse decoded;
    std::string error;
    ASSERT_EQ(DecodeResponse(listed, decoded, error), Status::Accepted) << error;
    EXPECT_EQ(decoded, watched);
    // `decoded` still holds the 3 watchers of the first decode, so equality here also shows that a
    // shorter answer resets them and does not leave old values behind.
    ASSERT_EQ(DecodeResponse(ExampleBytes(), decoded, error), Status::Accepted) << error;
    EXPECT_EQ(decoded, ExampleRoom());
}

TEST(DiscoveryCodecTest, ARequestIsTheHandshakeAloneAndTrailingBytesAreIgnored) {
    EXPECT_EQ(DiscoveryRequest{}.Encode(kHandshake), kHandshakeBytes);
    struct Case {
        const char* name;
        Bytes bytes;
        Status expected;
    };
    Bytes longer = kHandshakeBytes;
    Append(longer, {1, 2, 3, 4, 5});
    const std::vector<Case> cases = {
        {"exact", kHandshakeBytes, Status::Accepted},
        {"longer", longer, Status::Accepted},
        {"other handshake", {0x46, 0x45, 0x4C, 0x54, 0x44, 0x49, 0x53, 0x44}, Status::ForeignHandshake},
        {"seven bytes", Bytes(kHandshakeBytes.begin(), kHandshakeBytes.end() - 1), Status::Malformed},
        {"empty", {}, Status::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscoveryRequest request;
        std::string error;
        EXPECT_EQ(DiscoveryRequest::Decode(c.bytes, kHandshake, request, error), c.expected);
        // A foreign handshake leaves the error empty, as an accepted request does: in these cases
        // a reason goes with Malformed alone.
        EXPECT_EQ(error.empty(), c.expected != Status::Malformed);
    }
}

TEST(DiscoveryCodecTest, CardCountsReadAsTheirCountSays) {
    struct Case {
        const char* name;
        Bytes tail;  // from the count on
        std::optional<std::vector<std::int32_t>> expected;
    };
    // Undoing the zigzag, 0x01 is -1, 0x0D is -7 and 0x06 is 3, the last followed by the elements
    // 0, -1 and 1. A missing array and an empty one are different values and must stay so after
    // decoding.
    const std::vector<Case> cases = {
        {"count -1 is no array", {0x01}, std::nullopt},
        {"any negative count is no array", {0x0D}, std::nullopt},
        {"count 0 is an empty array", {0x00}, std::vector<std::int32_t>{}},
        {"signed elements", {0x06, 0x00, 0x01, 0x02}, std::vector<std::int32_t>{0, -1, 1}},
        {"bytes after the last field", {0x02, 0x02, 0xFF, 0xFF}, std::vector<std::int32_t>{1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = ExampleWithoutCounts();
        Append(bytes, c.tail);
        DiscoveryResponse decoded;
        std::string error;
        ASSERT_EQ(DecodeResponse(bytes, decoded, error), Status::Accepted) << error;
        EXPECT_EQ(decoded.cardCounts, c.expected);
    }
    DiscoveryResponse none = ExampleRoom();
    // A missing array is written as count -1, the single byte 0x01, with no elements after it.
    none.cardCounts.reset();
    const Bytes encoded = *none.Encode(kHandshake);
    EXPECT_EQ(encoded[encoded.size() - 3], 0x01);  // before the watchers' two bytes
}

// The example without watcher bytes is used because an answer may end right after cardCounts. With
// them, the cut at 120 bytes would be a complete answer and this loop would fail.
TEST(DiscoveryCodecTest, EveryTruncationOfAnAnswerIsMalformed) {
    const Bytes whole = ExampleBytes();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        // The output starts as a filled room with a marked name, so a decoder that stored fields
        // before finding the cut would overwrite the mark.
        DiscoveryResponse decoded = ExampleRoom();
        decoded.name = "untouched";
        std::string error;
        EXPECT_EQ(DecodeResponse(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)), decoded, error),
                  Status::Malformed);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(decoded.name, "untouched");
    }
}

// Writes an answer field by field, so that one field can be broken.
Bytes AnswerWith(const std::string& uri, const Bytes& nameField, const Bytes& countsField) {
    // The name and the counts go in as raw bytes, including their own length or count, so a case
    // can make the prefix disagree with what follows. The watcher bytes are left out, which the
    // decoder accepts.
    Writer writer;
    writer.WriteInt64LE(kHandshake);
    writer.WriteString(uri);
    writer.WritePackedInt64(7);
    writer.WriteBytes(nameField);
    writer.WritePackedInt32(1);
    writer.WritePackedInt32(8);
    writer.WriteString("V 2.1.0");
    writer.WriteString("deck_1");
    writer.WriteBytes(countsField);
    return writer.Take();
}

TEST(DiscoveryCodecTest, MalformedAnswersAreRefusedWithAReason) {
    const Bytes goodName = {0x03, 0x00, 'a', 'b'};
    const Bytes goodCounts = {0x02, 0x02};
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    Bytes bigCount = {250};  // zigzag of INT32_MAX takes 4 bytes after the marker
    Append(bigCount, {0xFE, 0xFF, 0xFF, 0xFF});
    Bytes nullUri = kHandshakeBytes;
    Append(nullUri, {0x00, 0x00});
    // Each reason is a fragment looked for in the error, so the right field has to be blamed. In
    // the name cases 0xC3 needs a continuation byte that 0x28 is not, and the length 0x8002
    // announces 32769 bytes. A count of 0x08 means 4 elements where 2 bytes are left, and the five
    // bytes after 252 hold 2^32.
    const std::vector<Case> cases = {
        {"name not UTF-8", AnswerWith("tcp4://h:1", {0x03, 0x00, 0xC3, 0x28}, goodCounts), "name"},
        {"name longer than any string", AnswerWith("tcp4://h:1", {0x02, 0x80, 'a'}, goodCounts), "name"},
        {"huge count", AnswerWith("tcp4://h:1", goodName, bigCount), "exceeds"},
        {"count above the bytes left", AnswerWith("tcp4://h:1", goodName, {0x08, 0x02, 0x02}), "exceeds"},
        {"count above 32 bits", AnswerWith("tcp4://h:1", goodName, {252, 0x00, 0x00, 0x00, 0x00, 0x01}),
         "count"},
        {"null uri", nullUri, "uri"},
        {"empty uri", AnswerWith("", goodName, goodCounts), "uri"},
        {"uri without port", AnswerWith("tcp4://host", goodName, goodCounts), "uri"},
        {"uri without scheme", AnswerWith("host:7777", goodName, goodCounts), "uri"},
        {"uri port too large", AnswerWith("tcp4://host:77777", goodName, goodCounts), "uri"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscoveryResponse decoded;
        std::string error;
        EXPECT_EQ(DecodeResponse(c.bytes, decoded, error), Status::Malformed);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The control: the same builder with sound fields is accepted, so the refusals above come from
    // the field each case broke.
    DiscoveryResponse decoded;
    std::string error;
    ASSERT_EQ(DecodeResponse(AnswerWith("tcp4://h:1", goodName, goodCounts), decoded, error),
              Status::Accepted)
        << error;
}

TEST(DiscoveryCodecTest, AnAnswerWithAnotherHandshakeIsForeignNotMalformed) {
    const Bytes bytes = ExampleBytes();
    DiscoveryResponse decoded;
    std::string error;
    // The bytes stay sound and the expected handshake changes, so nothing but the handshake can
    // decide the result.
    EXPECT_EQ(DiscoveryResponse::Decode(bytes, kHandshake + 1, decoded, error), Status::ForeignHandshake);
    EXPECT_TRUE(error.empty());
}

TEST(DiscoveryCodecTest, AnswersSurviveEncodingWhateverTheyHold) {
    struct Case {
        const char* name;
        DiscoveryResponse room;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 4; ++i) cases.push_back({"", ExampleRoom()});
    cases[0].name = "extreme numbers and no counts";
    // The minimum of a signed type zigzags to the largest unsigned value, so these numbers need
    // the full width of the encoding.
    cases[0].room.serverId = INT64_MIN;
    cases[0].room.nbrOfPlayers = INT32_MIN;
    cases[0].room.maxNbrOfPlayers = INT32_MAX;
    cases[0].room.cardCounts.reset();
    cases[1].name = "empty texts and an IPv6 address";
    cases[1].room.uri = *RoomUri::Parse("tcp4://[fe80::1]:1/path?q#f");
    cases[1].room.name = cases[1].room.version = cases[1].room.deckDefinitionId = "";
    cases[2].name = "accented name and 200 mixed counts";
    cases[2].room.name = "Salon de jeux \xC3\xA9t\xC3\xA9";
    // 200 zigzags to 400 and -70000 to 139999, so neither the count nor an element fits in one
    // byte.
    cases[2].room.cardCounts = std::vector<std::int32_t>(200, -70000);
    cases[3].name = "longest name";
    cases[3].room.name = std::string(Writer::kMaxStringBytes, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> bytes = c.room.Encode(kHandshake);
        ASSERT_TRUE(bytes);
        DiscoveryResponse decoded;
        std::string error;
        ASSERT_EQ(DecodeResponse(*bytes, decoded, error), Status::Accepted) << error;
        EXPECT_EQ(decoded, c.room);
    }
    // One byte more than the longest name accepted above: Encode returns no bytes at all, not a
    // shortened text.
    DiscoveryResponse tooLong = ExampleRoom();
    tooLong.version = std::string(Writer::kMaxStringBytes + 1, 'v');
    EXPECT_FALSE(tooLong.Encode(kHandshake));
}

}  // namespace
}  // namespace felt
