// SHA-256 (FIPS 180-4), for what must be recognised without being kept: the host stores only the
// digest of each phone's device token, so neither its memory nor a saved table holds a secret
// that would let someone take a player's seat.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class Sha256 {
  public:
    // The digest as 64 lower-case hexadecimal digits.
    static std::string HexDigest(std::string_view text);
};

}  // namespace felt
