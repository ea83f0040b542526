/*
 * Paces connections with a sliding window of admitted times per address. Admit fetches the window
 * through RecentOf, then either records the time or adds to the refusal tallies, which Summary
 * turns into one line and clears. Times must come from one clock that does not run backwards, as
 * each window is kept in order of arrival.
 */
#include "platform/net/AddressPace.h"

#include <algorithm>
#include <iterator>

namespace felt {

namespace {
const std::string kOtherAddresses = "other addresses";
constexpr std::size_t kMaxNamedInSummary = 3;
}  // namespace

AddressPace::Recent& AddressPace::RecentOf(const std::string& address, double now) {
    if (const auto it = recent_.find(address); it != recent_.end()) return it->second;
    // Addresses quiet for a second have nothing left to pace.
    if (recent_.size() >= kMaxAddresses)
        for (auto it = recent_.begin(); it != recent_.end();)
            it = now - it->second.lastSeen > 1.0 ? recent_.erase(it) : std::next(it);
    // The shared entry comes on top of the bound, so the map holds at most 1025 entries.
    return recent_[recent_.size() >= kMaxAddresses ? kOtherAddresses : address];
}

bool AddressPace::Admit(const std::string& address, double now) {
    Recent& recent = RecentOf(address, now);
    recent.lastSeen = now;
    // With three a second and admissions at 0.0, 0.4 and 0.8, an attempt at 0.9 is refused and one
    // at 1.0 passes. Refused times are not stored, so they do not lengthen the wait.
    if (int(recent.times.size()) >= perSecond_ && now - recent.times.front() < 1.0) {
        ++refusedTotal_;
        // The summary names a few addresses; the tally of the others is kept bounded too.
        if (refused_.size() < kMaxAddresses || refused_.count(address) != 0) {
            ++refused_[address];
        } else {
            ++refused_[kOtherAddresses];
        }
        return false;
    }
    if (int(recent.times.size()) >= perSecond_) recent.times.erase(recent.times.begin());
    recent.times.push_back(now);
    return true;
}

std::optional<std::string> AddressPace::Summary(double now) {
    // Returning early leaves the tallies for a later call; lastSummary_ starts far in the past so
    // that the first refusal need not wait.
    if (refusedTotal_ == 0 || now - lastSummary_ < 1.0) return std::nullopt;
    std::vector<std::pair<std::uint64_t, std::string>> most;
    for (const auto& [address, count] : refused_) most.push_back({count, address});
    std::sort(most.begin(), most.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string line = "Refused " + std::to_string(refusedTotal_) + " connection attempt" +
                       (refusedTotal_ == 1 ? "" : "s") + " beyond " + std::to_string(perSecond_) +
                       " a second from one address, from " + std::to_string(most.size()) + " address" +
                       (most.size() == 1 ? "" : "es") + ":";
    for (std::size_t i = 0; i < most.size() && i < kMaxNamedInSummary; ++i)
        line += (i == 0 ? " " : ", ") + most[i].second + " (" + std::to_string(most[i].first) + ")";
    if (most.size() > kMaxNamedInSummary) line += ", ...";
    refused_.clear();
    refusedTotal_ = 0;
    lastSummary_ = now;
    return line;
}

}  // namespace felt
