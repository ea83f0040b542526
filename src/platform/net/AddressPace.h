// How often one address may open a connection to the host: at most a few times in any second.
// A phone joins once and comes back now and then; an address that opens connections by the
// thousand is turned away at the door, each attempt closed before a word of it is read, so that
// it reaches neither a seat nor the history nor the log. What was turned away is summed up in one
// line a second at most. The addresses remembered are bounded: beyond the bound the newcomers share
// one pace. The time is passed in, in seconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace felt {

class AddressPace {
public:
    static constexpr std::size_t kMaxAddresses = 1024;

    explicit AddressPace(int perSecond) : perSecond_(perSecond) {}

    // True, counting it, when `address` may open one more connection at `now`; a refusal is
    // counted for the summary.
    bool Admit(const std::string& address, double now);
    // Once a second at most, when something was refused since the last one: what and from where.
    std::optional<std::string> Summary(double now);

private:
    struct Recent {
        std::vector<double> times;  // the last admitted attempts, oldest first, at most perSecond_
        double lastSeen = 0;
    };
    Recent& RecentOf(const std::string& address, double now);

    int perSecond_;
    std::map<std::string, Recent> recent_;
    std::map<std::string, std::uint64_t> refused_;  // since the last summary, by address
    std::uint64_t refusedTotal_ = 0;
    double lastSummary_ = -1e9;
};

}  // namespace felt
