// The player's stored choices as the game reads and writes them: text, whole and decimal values
// under string keys, each read with the default it takes when nothing is stored. The phone's
// preference file stands behind it (`FilePreferences`); `MemoryPreferences` keeps them for the
// run only.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class StoredPreferences {
  public:
    virtual ~StoredPreferences() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};

}  // namespace felt
