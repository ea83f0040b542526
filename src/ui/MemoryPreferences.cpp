/*
 * Looks each key up in the map of its own type, so a key written as an int and read as a float
 * gives the fallback.
 */
#include "ui/MemoryPreferences.h"

namespace felt {

std::string MemoryPreferences::GetString(std::string_view key, std::string_view fallback) const {
    // The map's std::less<> lets find take the string_view without building a std::string.
    const auto it = strings_.find(key);
    return it == strings_.end() ? std::string(fallback) : it->second;
}

float MemoryPreferences::GetFloat(std::string_view key, float fallback) const {
    const auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

int MemoryPreferences::GetInt(std::string_view key, int fallback) const {
    const auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

}  // namespace felt
