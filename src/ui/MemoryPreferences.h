// Stored choices that last as long as the program: every read gives the value written in this
// run, or the default. Used until the phone has a preference file, and by tests.
#pragma once

#include <map>
#include <string>

#include "ui/StoredPreferences.h"

namespace felt {

class MemoryPreferences : public StoredPreferences {
  public:
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    void SetFloat(std::string_view key, float value) override { floats_[std::string(key)] = value; }
    int GetInt(std::string_view key, int fallback) const override;
    void SetInt(std::string_view key, int value) override { ints_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string value) override { strings_[std::string(key)] = std::move(value); }

  private:
    std::map<std::string, std::string, std::less<>> strings_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace felt
