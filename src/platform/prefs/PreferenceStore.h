// The player's stored preferences: text, whole and decimal values under string keys, kept in one
// file between runs (by default $XDG_CONFIG_HOME/felt/preferences). The file is read once at
// construction and rewritten whole after every change. A missing file means nothing is stored; an
// unreadable or damaged one means the same, with one log line, and the next write replaces it
// with a clean file. Every read gives nothing when the key holds another type.
//
// The file is one entry a line, "<type> <key>=<value>" with the type s, i or f; a string value
// has its backslash and control characters escaped, so every entry stays on its line.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace felt {

class PreferenceStore {
  public:
    using Log = std::function<void(const std::string&)>;
    static constexpr std::size_t kMaxKeyBytes = 64;
    static constexpr std::size_t kMaxStringBytes = 4096;
    static constexpr std::size_t kMaxEntries = 256;

    // `log` takes the one line of a damaged file or a failed write (stderr when empty).
    explicit PreferenceStore(std::filesystem::path file, Log log = {});

    // $XDG_CONFIG_HOME/felt/preferences, or ~/.config/felt/preferences when it is unset or not
    // absolute; empty when neither it nor $HOME says where.
    static std::filesystem::path DefaultFile();

    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    // Each stores the value and rewrites the file; false when the key or value cannot be stored
    // (a key outside [A-Za-z0-9_.-], too long, a non-finite float, too many entries) or the file
    // could not be written (the value is then kept for this run).
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);

    const std::filesystem::path& File() const { return file_; }
    // Whether the file was there but unreadable or damaged when the store was made.
    bool StartedDamaged() const { return startedDamaged_; }

    // Tests only: answering false stops a write just before its rename.
    std::function<bool()> beforeRename;

  private:
    using Value = std::variant<std::string, int, float>;
    using Entries = std::map<std::string, Value, std::less<>>;

    static bool ValidKey(std::string_view key);
    static std::string Format(const Entries& entries);
    // The entries of `text`; none with `error` set at the first line that is not one.
    static std::optional<Entries> Parse(std::string_view text, std::string& error);
    static std::optional<std::pair<std::string, Value>> ParseLine(std::string_view line);
    bool Set(std::string_view key, Value value);
    void Emit(const std::string& line) const;

    std::filesystem::path file_;
    Log log_;
    Entries entries_;
    bool startedDamaged_ = false;
};

}  // namespace felt
