#include "session/DeviceToken.h"

#include <random>

namespace felt {

std::string DeviceToken::Make() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string token;
    for (int word = 0; word < 4; ++word) {
        const std::uint32_t bits = source();
        for (int shift = 28; shift >= 0; shift -= 4) token += kDigits[(bits >> shift) & 0xf];
    }
    return token;
}

}  // namespace felt
