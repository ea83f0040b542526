/*
 * Makes, checks and recalls the token, with the stored preference as the only state kept between
 * runs.
 */
#include "session/DeviceToken.h"

#include <algorithm>
#include <random>

#include "ui/StoredPreferences.h"

namespace felt {

std::string DeviceToken::Make() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string token;
    for (int word = 0; word < 4; ++word) {
        // Each 32-bit word gives eight digits, highest first and with leading zeros kept, so 0x2a
        // becomes "0000002a" and four words always fill 32 digits.
        const std::uint32_t bits = source();
        for (int shift = 28; shift >= 0; shift -= 4) token += kDigits[(bits >> shift) & 0xf];
    }
    return token;
}

bool DeviceToken::IsWellFormed(std::string_view token) {
    constexpr std::size_t kDigitCount = 32;
    // Capitals pass too, although Make writes only lower case.
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    return token.size() == kDigitCount && std::all_of(token.begin(), token.end(), isHex);
}

std::string DeviceToken::Recall(StoredPreferences& preferences) {
    std::string token = preferences.GetString(kPreferenceKey, "");
    if (IsWellFormed(token)) return token;
    token = Make();
    preferences.SetString(kPreferenceKey, token);
    return token;
}

}  // namespace felt
