/*
 * Draws evenly spread integers from a 64-bit engine that the scene holds.
 */
#include "commands/TableRandom.h"

#include "platform/scene/Scene.h"

namespace felt {

namespace {
std::uint64_t TrueRandomSeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ std::uint64_t(device());
}
}  // namespace

TableRandom::TableRandom() : TableRandom(TrueRandomSeed()) {}

TableRandom::TableRandom(std::uint64_t seed) : engine_(seed) {}

int TableRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because the distance from a negative min to a large maximum can
    // overflow an int.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
    // Draws below 2^64 mod span would make the low results more likely than the others.
    const std::uint64_t reject = (0 - span) % span;
    // For a span of 6, 2^64 mod 6 is 4: draws 0 to 3 are repeated, leaving a multiple of 6.
    std::uint64_t draw = engine_();
    while (draw < reject) draw = engine_();
    return int(std::int64_t(min) + std::int64_t(draw % span));
}

TableRandom& TableRandom::Of(Scene& scene) {
    if (TableRandom* random = scene.Get<TableRandom>()) return *random;
    return scene.Emplace<TableRandom>();
}

}  // namespace felt
