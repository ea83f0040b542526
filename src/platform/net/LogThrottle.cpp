#include "platform/net/LogThrottle.h"

namespace felt {

namespace {
// Where the lines of new keys go while every remembered key is still in its interval.
const std::string kOverflowKey = "\x01overflow";
}  // namespace

LogThrottle::LogThrottle(double interval, std::size_t maxKeys) : interval_(interval), maxKeys_(maxKeys) {}

LogThrottle::Entry* LogThrottle::EntryFor(const std::string& key, double now) {
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
    if (entries_.size() >= maxKeys_) {
        // Keys whose interval is over and that held nothing back are as good as new.
        std::erase_if(entries_, [&](const auto& e) { return e.second.heldBack == 0 && now - e.second.lastPassed >= interval_; });
    }
    const std::string& slot = entries_.size() >= maxKeys_ ? kOverflowKey : key;
    return &entries_.try_emplace(slot, Entry{now - interval_, 0}).first->second;
}

std::optional<std::string> LogThrottle::Pass(const std::string& key, const std::string& line, double now) {
    Entry* entry = EntryFor(key, now);
    if (now - entry->lastPassed < interval_) {
        ++entry->heldBack;
        return std::nullopt;
    }
    std::string passed = line;
    if (entry->heldBack > 0) passed += " (" + std::to_string(entry->heldBack) + " more like it held back)";
    entry->lastPassed = now;
    entry->heldBack = 0;
    return passed;
}

}  // namespace felt
