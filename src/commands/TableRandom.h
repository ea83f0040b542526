// The host's source of chance for the table: the shuffle's draws and the angles of re-created
// cards. One generator per scene, so that phones in one process never share a sequence; the host
// seeds it from a true random source, tests seed it to replay a game exactly.
#pragma once

#include <cstdint>
#include <random>

namespace felt {

class Scene;

class TableRandom {
  public:
    // Seeded from std::random_device.
    TableRandom();
    explicit TableRandom(std::uint64_t seed);

    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

    // The scene's generator, made with a true random seed the first time it is asked for.
    static TableRandom& Of(Scene& scene);

  private:
    // mt19937_64's output is fixed by the standard and the bounded draw is ours, so a seed gives
    // the same game on every platform.
    std::mt19937_64 engine_;
};

}  // namespace felt
