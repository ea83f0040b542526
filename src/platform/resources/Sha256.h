// The SHA-256 digest of some bytes, written as 64 lowercase hexadecimal digits. Own decks are
// named by the digest of what they hold and each of their pictures is checked against its own, so
// a phone can tell a deck it already has from a different one and a picture sent wrong from the
// one the host holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace felt {

class Sha256 {
  public:
    Sha256();
    void Add(std::span<const std::uint8_t> bytes);
    void Add(std::string_view text);
    // The digest of everything added; the object is spent afterwards.
    std::string HexDigest();

    static std::string Of(std::span<const std::uint8_t> bytes);
    static std::string Of(std::string_view text);
    // Whether `text` is written as a digest is: 64 lowercase hexadecimal digits.
    static bool IsDigest(std::string_view text);

  private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace felt
