// The stored choices kept in the phone's preferences file between runs: the game's view of the
// file store, each read giving its default when the key is absent or holds another type.
#pragma once

#include <filesystem>

#include "platform/prefs/PreferenceStore.h"
#include "ui/StoredPreferences.h"

namespace felt {

class FilePreferences : public StoredPreferences {
  public:
    explicit FilePreferences(std::filesystem::path file, PreferenceStore::Log log = {});

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetString(std::string_view key, std::string value) override;
    float GetFloat(std::string_view key, float fallback) const override;
    void SetFloat(std::string_view key, float value) override;
    int GetInt(std::string_view key, int fallback) const override;
    void SetInt(std::string_view key, int value) override;

    PreferenceStore& Store() { return store_; }

  private:
    PreferenceStore store_;
};

}  // namespace felt
