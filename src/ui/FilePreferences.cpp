#include "ui/FilePreferences.h"

namespace felt {

// A failed write has been logged by the store and the value kept for the run: the game goes on.
FilePreferences::FilePreferences(std::filesystem::path file, PreferenceStore::Log log)
    : store_(std::move(file), std::move(log)) {}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return store_.GetString(key).value_or(std::string(fallback));
}

void FilePreferences::SetString(std::string_view key, std::string value) { store_.SetString(key, value); }

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    return store_.GetFloat(key).value_or(fallback);
}

void FilePreferences::SetFloat(std::string_view key, float value) { store_.SetFloat(key, value); }

int FilePreferences::GetInt(std::string_view key, int fallback) const { return store_.GetInt(key).value_or(fallback); }

void FilePreferences::SetInt(std::string_view key, int value) { store_.SetInt(key, value); }

}  // namespace felt
