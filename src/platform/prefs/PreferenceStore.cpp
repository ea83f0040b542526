/*
 * Keeps typed preferences in memory, backed by a small text file with one entry per line. The
 * constructor loads the file through Parse, and starts with no entries when it is missing or when
 * even one line is bad. Getters answer from memory alone. The typed setters check their value and
 * pass it to Set, which writes the whole file again through PreferenceFile, so there is no
 * separate save step. Format and Parse must change together, as must Escape and Unescape.
 */
#include "platform/prefs/PreferenceStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/prefs/PreferenceFile.h"

namespace felt {

namespace {

// Parse compares the first line with this text exactly, so changing it makes every existing file
// unusable.
constexpr std::string_view kHeader = "# Felt preferences";

// Escapes control bytes so that a value can never contain the newline that ends its entry: a tab
// becomes \x09. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable. An equals sign
// needs no escape because ParseLine splits at the first one, and keys cannot contain it.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Four characters and the terminating zero.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// Accepts lower-case digits only, the form Escape writes; -1 marks anything else.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses Escape, giving none for a backslash that starts neither a doubled backslash nor \x with
// two hex digits. One bad escape therefore rejects the value instead of altering it.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            // For \x1f this is 1 * 16 + 15 = 31; the skip below and the loop's own step pass all
            // four characters.
            out += char(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The number must fill the whole text, so "12a", " 12" and a value out of range for T all give
// none. std::from_chars ignores the locale, so the decimal point is the same on every machine.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log log) : file_(std::move(file)), log_(std::move(log)) {
    const PreferenceFile::ReadResult read = PreferenceFile::Read(file_);
    // A missing file is the normal first start, so nothing is logged.
    if (read.outcome == PreferenceFile::ReadOutcome::Missing) return;
    std::string error = read.reason;
    std::optional<Entries> parsed;
    if (read.outcome == PreferenceFile::ReadOutcome::Read) parsed = Parse(read.text, error);
    if (parsed) {
        entries_ = std::move(*parsed);
        return;
    }
    // Makes the next valid Set write the file even if its value is unchanged. Until a write
    // succeeds, the damaged file stays on disk as it was.
    startedDamaged_ = true;
    Emit("the preferences file " + file_.string() + " cannot be used (" + error +
         "); starting on the defaults, and it is rewritten at the next change");
}

std::filesystem::path PreferenceStore::DefaultFile() {
    // Read once at start, before any thread exists.
    const char* config = std::getenv("XDG_CONFIG_HOME");  // NOLINT(concurrency-mt-unsafe)
    // An empty or relative value is ignored and HOME is tried instead; an empty path is returned
    // when neither variable is absolute.
    if (config != nullptr && std::filesystem::path(config).is_absolute())
        return std::filesystem::path(config) / "felt" / "preferences";
    const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe)
    if (home == nullptr || !std::filesystem::path(home).is_absolute()) return {};
    return std::filesystem::path(home) / ".config" / "felt" / "preferences";
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    const auto it = entries_.find(key);
    // An entry stored under another type counts as absent; nothing is converted, so GetFloat does
    // not see an int.
    if (it == entries_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
    return std::get<float>(it->second);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The limit counts bytes before escaping, and ParseLine checks it after unescaping, so both
    // sides measure the same text.
    if (value.size() > kMaxStringBytes) return false;
    return Set(key, std::string(value));
}

bool PreferenceStore::SetInt(std::string_view key, int value) { return Set(key, value); }

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    // ParseLine refuses infinities and NaN, and one refused line would cost the whole file at the
    // next start.
    if (!std::isfinite(value)) return false;
    return Set(key, value);
}

bool PreferenceStore::Set(std::string_view key, Value value) {
    if (!ValidKey(key)) return false;
    const auto it = entries_.find(key);
    // Only a new key counts against the limit, so existing entries can still be changed when the
    // store is full.
    if (it == entries_.end() && entries_.size() >= kMaxEntries) return false;
    // An unchanged value costs no write, unless the file on disk is the damaged one.
    if (it != entries_.end() && it->second == value && !startedDamaged_) return true;
    entries_.insert_or_assign(std::string(key), std::move(value));
    std::string error;
    if (!PreferenceFile::Write(file_, Format(entries_), error, beforeRename)) {
        Emit("the preferences could not be saved: " + error);
        return false;
    }
    // Cleared only after a successful write, so a failed one leaves the next Set still bound to
    // try.
    startedDamaged_ = false;
    return true;
}

// The allowed characters exclude the space, the equals sign and the newline, which lets Format
// write keys unescaped.
bool PreferenceStore::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes) return false;
    for (const char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string PreferenceStore::Format(const Entries& entries) {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, value] : entries) {
        if (const auto* s = std::get_if<std::string>(&value)) {
            text += "s " + key + "=" + Escape(*s) + "\n";
        } else if (const auto* i = std::get_if<int>(&value)) {
            text += "i " + key + "=" + std::to_string(*i) + "\n";
        } else {
            char number[32];
            // Shortest text that reads back as the same float.
            const auto [end, ec] = std::to_chars(number, number + sizeof number, std::get<float>(value));
            text += "f " + key + "=" + std::string(number, ec == std::errc() ? end : number) + "\n";
        }
    }
    return text;
}

// Reads all or nothing: the first bad line sets the error and discards the entries gathered so
// far.
std::optional<PreferenceStore::Entries> PreferenceStore::Parse(std::string_view text, std::string& error) {
    Entries entries;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // Format ends every line with a newline, so a last line without one was cut off.
        if (end == std::string_view::npos) {
            error = "line " + std::to_string(lineNumber) + " is cut short";
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (lineNumber == 1) {
            if (line != kHeader) {
                error = "it does not start with \"" + std::string(kHeader) + "\"";
                return std::nullopt;
            }
            continue;
        }
        auto entry = ParseLine(line);
        // The insert fails on a repeated key, so a duplicate rejects the file instead of one value
        // silently winning.
        if (!entry || entries.size() >= kMaxEntries || !entries.insert(std::move(*entry)).second) {
            error = "line " + std::to_string(lineNumber) + " is not an entry";
            return std::nullopt;
        }
    }
    if (lineNumber == 0) {
        error = "it is empty";
        return std::nullopt;
    }
    return entries;
}

std::optional<std::pair<std::string, PreferenceStore::Value>> PreferenceStore::ParseLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    // The shortest entry has four characters, such as "s k=" for an empty string. In "i volume=7"
    // the equals sign is at 8, so the key is the 6 characters from position 2.
    if (line.size() < 4 || line[1] != ' ' || equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(2, equals - 2);
    const std::string_view text = line.substr(equals + 1);
    if (!ValidKey(key)) return std::nullopt;
    std::optional<Value> value;
    switch (line[0]) {
        case 's':
            if (auto s = Unescape(text); s && s->size() <= kMaxStringBytes) value = std::move(*s);
            break;
        case 'i':
            if (auto i = Number<int>(text)) value = *i;
            break;
        case 'f':
            // std::from_chars also reads "inf" and "nan", hence the extra check.
            if (auto f = Number<float>(text); f && std::isfinite(*f)) value = *f;
            break;
        default:
            break;
    }
    if (!value) return std::nullopt;
    return std::pair{std::string(key), std::move(*value)};
}

void PreferenceStore::Emit(const std::string& line) const {
    if (log_) {
        log_(line);
    } else {
        std::cerr << "felt: " << line << "\n";
    }
}

}  // namespace felt
