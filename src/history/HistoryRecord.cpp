/*
 * Stamps each history entry, strips its markup, keeps it in lines_ and writes to a file just the
 * lines that file has not had. Saving and following share AppendTo, which takes from written_ how
 * many leading lines the path already holds, has Write append the rest, then updates the count.
 * These counts are indexes into lines_, so trimming its front must lower them in step.
 */
#include "history/HistoryRecord.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace felt {

namespace {
std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

// strftime returns 0 when the text does not fit, giving an empty string; the longest format used
// here needs 19 of the 32 characters.
std::string Formatted(std::time_t when, const char* format) {
    const std::tm local = LocalTime(when);
    std::array<char, 32> text{};
    const std::size_t n = std::strftime(text.data(), text.size(), format, &local);
    return std::string(text.data(), n);
}
}  // namespace

std::string HistoryRecord::PlainText(const std::string& entry) {
    // Player names hold no '<' or '>', the host saw to it; every tag is markup.
    std::string plain;
    bool inTag = false;
    // The opening test comes before the append and the closing one after it, so both brackets go
    // with the tag.
    for (char c : entry) {
        if (c == '<') inTag = true;
        if (!inTag && c != '\n' && c != '\r') plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

std::string HistoryRecord::Line(std::time_t when, const std::string& entry) {
    return "[" + Formatted(when, "%Y-%m-%d %H:%M:%S") + "] " + PlainText(entry);
}

std::string HistoryRecord::SafeFileName(const std::string& room) {
    std::string safe;
    // Unsigned, so that the bytes of a UTF-8 name, 0x80 and up, do not compare below 0x20 and turn
    // into underscores.
    for (unsigned char c : room) {
        const bool unsafe = c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' ||
                            c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        safe += unsafe ? '_' : char(c);
    }
    // A leading dot would hide the file or, as "..", climb out of the folder.
    const std::size_t start = safe.find_first_not_of(". ");
    // "../a:b" is ".._a_b" by now and becomes "_a_b"; a name of dots alone becomes empty and ends
    // as "room".
    safe = start == std::string::npos ? std::string() : safe.substr(start);
    while (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) safe.pop_back();
    if (safe.size() > 100) safe.resize(100);
    return safe.empty() ? "room" : safe;
}

std::filesystem::path HistoryRecord::SavedFile(const std::filesystem::path& folder, const std::string& room,
                                               std::time_t when) {
    return folder / (SafeFileName(room) + "-" + Formatted(when, "%Y-%m-%d") + ".txt");
}

std::filesystem::path HistoryRecord::DefaultFolder() {
    // Read when a record is saved, on the frame thread; nothing writes the environment.
    const char* data = std::getenv("XDG_DATA_HOME");  // NOLINT(concurrency-mt-unsafe)
    if (data != nullptr && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "felt" / "history";
    const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe)
    if (home == nullptr || !std::filesystem::path(home).is_absolute()) return {};
    return std::filesystem::path(home) / ".local" / "share" / "felt" / "history";
}

void HistoryRecord::Filed(const std::string& entry) {
    if (lines_.size() >= kMaxLines) {
        lines_.erase(lines_.begin());
        // A file that held 5 of the lines now holds 4 of those left, so its next append still
        // starts at the first new one.
        for (auto& [file, count] : written_) count = count > 0 ? count - 1 : 0;
    }
    lines_.push_back(Line(now_(), entry));
    if (followed_.empty()) return;
    // A failure goes unreported here, but the file's count stays put, so the next entry tries this
    // line again.
    std::string error;
    AppendTo(followed_, error);
}

bool HistoryRecord::Follow(const std::filesystem::path& file, std::string& error) {
    // On failure the file followed before, if any, stays followed.
    if (!AppendTo(file, error)) return false;
    followed_ = file;
    return true;
}

bool HistoryRecord::AppendTo(const std::filesystem::path& file, std::string& error) {
    auto known =
        std::find_if(written_.begin(), written_.end(), [&](const auto& w) { return w.first == file; });
    const std::size_t from = known == written_.end() ? 0 : known->second;
    if (!Write(file, from, error)) return false;
    if (known == written_.end()) {
        written_.emplace_back(file, lines_.size());
    } else {
        known->second = lines_.size();
    }
    return true;
}

bool HistoryRecord::Write(const std::filesystem::path& file, std::size_t from, std::string& error) const {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    for (std::size_t i = from; out && i < lines_.size(); ++i) out << lines_[i] << '\n';
    // Flushed before the test, so that an error in writing buffered text is caught too.
    out.flush();
    if (out) return true;
    error = "cannot write " + file.string();
    return false;
}

}  // namespace felt
