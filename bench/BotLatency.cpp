// From a bot's move to the other bots printing it, with every phone a process of its own: the
// program starts a headless host and three headless bots of the felt program beside it, on
// loopback (discovery sent to 127.255.255.255 on a port of its own), reads their lines as they
// come, and times each "Bot move" of one bot against the next history line of each other bot.
// Moves that another bot made within the matching window are left out, as their lines cannot be
// told apart.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace felt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBots = 3;
constexpr double kSeconds = 30;
constexpr double kWindow = 0.1;  // a line later than this after a move counts as this late
constexpr double kGoalMedianMs = 8;
constexpr double kGoalP99Ms = 20;

// A port nobody uses right now, of the given socket type.
int FreePort(int type) {
    const int s = socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

struct Line {
    double time;
    std::string text;
};

// One felt process whose standard output is read line by line.
class Process {
  public:
    explicit Process(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~Process() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    int Fd() const { return out_; }
    bool Started() const { return pid_ > 0; }
    // Takes what the process wrote, stamping each whole line with `now`.
    void Read(double now) {
        char buffer[4096];
        ssize_t n;
        while ((n = read(out_, buffer, sizeof buffer)) > 0) pending_.append(buffer, std::size_t(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            lines.push_back({now, pending_.substr(0, end)});
    }

    std::vector<Line> lines;

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

bool IsHistory(const std::string& text) {
    for (const char* other : {"Bot move", "Searching", "Joining", "Hosting", "Connection"})
        if (text.rfind(other, 0) == 0) return false;
    return true;
}

std::vector<double> Latencies(const std::vector<Process*>& bots) {
    std::vector<double> found;
    for (std::size_t i = 0; i < bots.size(); ++i)
        for (const Line& move : bots[i]->lines) {
            if (move.text != "Bot move") continue;
            bool alone = true;
            for (std::size_t k = 0; k < bots.size(); ++k)
                for (const Line& other : bots[k]->lines)
                    if (other.text == "Bot move" && &other != &move && std::abs(other.time - move.time) < kWindow)
                        alone = false;
            if (!alone) continue;
            for (std::size_t j = 0; j < bots.size(); ++j) {
                if (j == i) continue;
                double latency = kWindow;
                for (const Line& line : bots[j]->lines)
                    if (line.time >= move.time && IsHistory(line.text)) {
                        latency = std::min(line.time - move.time, kWindow);
                        break;
                    }
                found.push_back(latency);
            }
        }
    return found;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

void BM_BotMoveToOtherBots(benchmark::State& state) {
    const std::string felt = (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "felt").string();
    for (auto _ : state) {
        const std::string port = std::to_string(FreePort(SOCK_STREAM));
        const std::string discovery = std::to_string(FreePort(SOCK_DGRAM));
        const std::string handshake = std::to_string(1000 + getpid());
        const std::vector<std::string> network{"--port", port, "--discovery-port", discovery, "--broadcast",
                                               "127.255.255.255", "--handshake", handshake};
        auto args = [&](std::vector<std::string> own) {
            own.insert(own.begin(), felt);
            own.insert(own.end(), network.begin(), network.end());
            return own;
        };
        Process host(args({"--headless", "--host", "--name", "Host"}));
        usleep(300000);  // listening before the first search
        std::vector<std::unique_ptr<Process>> owned;
        std::vector<Process*> bots;
        for (int i = 0; i < kBots; ++i) {
            owned.push_back(std::make_unique<Process>(
                args({"--headless", "--join", "--bot", "--trace-moves", "--name", "Bot" + std::to_string(i)})));
            bots.push_back(owned.back().get());
        }
        if (!host.Started() || std::any_of(bots.begin(), bots.end(), [](Process* b) { return !b->Started(); })) {
            state.SkipWithError("cannot start felt beside this program");
            return;
        }
        const auto start = Clock::now();
        std::vector<pollfd> fds;
        for (Process* p : bots) fds.push_back({p->Fd(), POLLIN, 0});
        fds.push_back({host.Fd(), POLLIN, 0});
        double now = 0;
        while ((now = std::chrono::duration<double>(Clock::now() - start).count()) < kSeconds) {
            poll(fds.data(), nfds_t(fds.size()), 100);
            now = std::chrono::duration<double>(Clock::now() - start).count();
            for (Process* p : bots) p->Read(now);
            host.Read(now);
        }
        const std::vector<double> latencies = Latencies(bots);
        if (latencies.empty()) state.SkipWithError("no move was seen: did the bots find the room?");
        state.counters["samples"] = double(latencies.size());
        state.counters["median_ms"] = 1000 * Percentile(latencies, 0.5);
        state.counters["goal_median_ms"] = kGoalMedianMs;
        state.counters["p99_ms"] = 1000 * Percentile(latencies, 0.99);
        state.counters["goal_p99_ms"] = kGoalP99Ms;
    }
}
BENCHMARK(BM_BotMoveToOtherBots)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
