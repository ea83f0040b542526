/*
 * Round-trips repetitive text through Compression, then feeds Expand damaged or oversized input.
 * Expand takes the most bytes it may produce and returns false when the stream would pass that
 * limit or is not exactly one complete stream.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/Compression.h"

namespace felt {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(CompressionTest, RepeatedTextShrinksAndExpandsBack) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Card Classic/" + std::to_string(i % 13) + "_heart Classic/back deck ";
    const auto original = Bytes(text);
    const auto small = Compression::Compress(original);
    EXPECT_LT(small.size(), original.size() / 5);
    std::vector<std::uint8_t> back;
    // The limit equals the true size, so output that exactly fills it must be accepted.
    ASSERT_TRUE(Compression::Expand(small, original.size(), back));
    EXPECT_EQ(back, original);
}

// Bytes from a socket: a stream that grows past its limit, a broken or cut stream, and one with
// bytes after its end are all refused.
TEST(CompressionTest, ExpandingRefusesWhatPassesItsLimitOrIsBroken) {
    // A mebibyte of zeros packs very small but expands to 16 times the 64 KiB allowed below.
    const std::vector<std::uint8_t> zeros(1 << 20, 0);
    const auto bomb = Compression::Compress(zeros);
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(Compression::Expand(bomb, 64 * 1024, out));
    const auto good = Compression::Compress(Bytes("a table of cards"));
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 3);
    EXPECT_FALSE(Compression::Expand(cut, 1024, out));
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(7);
    EXPECT_FALSE(Compression::Expand(trailing, 1024, out));
    EXPECT_FALSE(Compression::Expand(Bytes("not deflate at all"), 1024, out));
    EXPECT_FALSE(Compression::Expand({}, 1024, out));
    // The undamaged stream passes under the same limit, so the refusals above come from the
    // damage; the earlier failures left out usable.
    EXPECT_TRUE(Compression::Expand(good, 1024, out));
}

}  // namespace
}  // namespace felt
