// From starting the felt program to its first frame in a window, on the menus it opens on and on
// the demonstration table: `felt --trace-first-frame` (and with `--demo`) is started several times
// (SDL's dummy video driver stands in for a display, silent audio) and timed from outside until it
// prints "First frame", then stopped. FELT_PROGRAM names another build to time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace felt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 9;
constexpr double kGoalMs = 150;

std::string Program() {
    if (const char* other = std::getenv("FELT_PROGRAM")) return other;
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "felt").string();
}

// Wall seconds from the start to the first frame, or a negative number when it never came.
double TimeOneRun(const std::string& program, bool demo) {
    std::vector<std::string> args{program, "--trace-first-frame"};
    if (demo) args.push_back("--demo");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("SDL_", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double seconds = -1;
    std::string seen;
    char buffer[256];
    ssize_t n = 0;
    while (spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, std::size_t(n));
        if (seen.find("First frame\n") != std::string::npos) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    if (spawned != 0) return -1;
    kill(pid, SIGKILL);  // its shutdown is not part of the start
    waitpid(pid, nullptr, 0);
    return seconds;
}

void StartToFirstFrame(benchmark::State& state, bool demo) {
    const std::string program = Program();
    for (auto _ : state) {
        TimeOneRun(program, demo);  // a first run warms the system's file cache
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i) runs.push_back(TimeOneRun(program, demo));
        if (std::any_of(runs.begin(), runs.end(), [](double s) { return s < 0; })) {
            state.SkipWithError(("no first frame from " + program + (demo ? " --demo" : "")).c_str());
            return;
        }
        std::sort(runs.begin(), runs.end());
        state.counters["median_ms"] = 1000 * runs[runs.size() / 2];
        state.counters["min_ms"] = 1000 * runs.front();
        state.counters["goal_ms"] = kGoalMs;
    }
}
void BM_StartToFirstFrame(benchmark::State& state) { StartToFirstFrame(state, false); }
void BM_StartToFirstDemoFrame(benchmark::State& state) { StartToFirstFrame(state, true); }
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstDemoFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace felt

BENCHMARK_MAIN();
