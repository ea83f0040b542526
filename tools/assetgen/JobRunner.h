// Runs a list of independent jobs on all cores. Drawing a picture touches only that picture,
// so the jobs share nothing; the first failure is rethrown once every thread has stopped.
#pragma once

#include <functional>
#include <vector>

namespace felt {

class JobRunner {
  public:
    using Job = std::function<void()>;
    static void RunAll(const std::vector<Job>& jobs);
};

}  // namespace felt
