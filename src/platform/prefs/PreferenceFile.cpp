#include "platform/prefs/PreferenceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace felt {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Closes the descriptor it holds when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

PreferenceFile::ReadResult PreferenceFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    ReadResult result;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return result;
    result.outcome = ReadOutcome::Unreadable;
    if (ec) {
        result.reason = ec.message();
        return result;
    }
    if (!std::filesystem::is_regular_file(status)) {
        result.reason = "not a regular file";
        return result;
    }
    // O_NONBLOCK: should the file become a pipe between the check and the open, it cannot hang.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) {
        result.reason = Reason(errno);
        return result;
    }
    std::string text(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(in.fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.reason = Reason(errno);
            return result;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    if (got > maxBytes) {
        result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    text.resize(got);
    result.outcome = ReadOutcome::Read;
    result.text = std::move(text);
    return result;
}

bool PreferenceFile::Write(const std::filesystem::path& chosen, const std::string& text, std::string& error,
                           const std::function<bool()>& beforeRename) {
    std::error_code ec;
    // A link (a dotfile kept elsewhere) is written through, so that it keeps pointing at the file.
    const std::filesystem::path file =
        std::filesystem::is_symlink(chosen, ec) ? std::filesystem::weakly_canonical(chosen, ec) : chosen;
    // Only a file is ever replaced: `--prefs /dev/null` must not put a file in the device's place.
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = file.string() + " is not a regular file";
        return false;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    // In the same folder, so that the rename stays on one file system and is atomic.
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    Descriptor out{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (out.fd < 0) {
        error = "cannot write in " + folder.string() + ": " + Reason(errno);
        return false;
    }
    if (!WriteAll(out.fd, text) || ::fsync(out.fd) != 0) {
        error = "cannot write " + temporary + ": " + Reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    ::close(out.fd);
    out.fd = -1;
    if (beforeRename && !beforeRename()) {
        error = "the write was stopped before the rename";
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.string() + ": " + Reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

}  // namespace felt
