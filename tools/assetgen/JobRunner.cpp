/*
 * Spreads the jobs over worker threads and the calling thread, which each take the next index from
 * a shared atomic counter until the list runs out.
 */
#include "JobRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace felt {

void JobRunner::RunAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
                next = jobs.size();  // no point drawing the rest of a tree that will be thrown away
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp lifts to 1, the caller alone. Three jobs
    // on 8 cores give 4: three threads plus the caller.
    const std::size_t count =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, jobs.size() + 1);
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace felt
