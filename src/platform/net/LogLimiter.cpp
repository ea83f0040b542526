#include "platform/net/LogLimiter.h"

#include <iterator>

namespace felt {

namespace {
// Where peers go once the table of entries is full.
constexpr std::uint64_t kAnyOtherPeer = ~std::uint64_t(0);
}  // namespace

std::optional<std::string> LogLimiter::Admit(const std::string& kind, std::uint64_t peer, double now,
                                             const std::string& line) {
    bool fresh = false;
    Entry& entry = EntryFor({kind, peer}, now, fresh);
    if (!fresh && now - entry.lastWritten < interval_) {
        ++entry.heldBack;
        return std::nullopt;
    }
    std::string written = line;
    if (entry.heldBack > 0) written += " (" + std::to_string(entry.heldBack) + " more like it held back)";
    entry = Entry{now, 0};
    return written;
}

LogLimiter::Entry& LogLimiter::EntryFor(Key key, double now, bool& fresh) {
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    if (entries_.size() >= kMaxEntries) ForgetQuietEntries(now);
    if (entries_.size() >= kMaxEntries) key.second = kAnyOtherPeer;
    auto [it, inserted] = entries_.try_emplace(std::move(key));
    fresh = inserted;
    return it->second;
}

// An entry with nothing held back whose interval is over would write its next line anyway.
void LogLimiter::ForgetQuietEntries(double now) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = (it->second.heldBack == 0 && now - it->second.lastWritten >= interval_) ? entries_.erase(it)
                                                                                      : std::next(it);
}

}  // namespace felt
