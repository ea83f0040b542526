// The eleven sounds the game plays exist as short, quiet, distinct clips; the shuffle lasts about
// as long as the shuffle animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GeneratedTree.h"

namespace felt {
namespace {

constexpr const char* NAMES[] = {"click",  "slide", "shuffle", "pick_1", "pick_2", "pick_3",
                                 "pick_4", "put_1", "put_2",   "put_3",  "put_4"};

assets::Sound Load(const std::string& name) {
    const auto sound = assets::LoadSound(assets::Root() / "Sounds" / (name + ".wav"));
    EXPECT_TRUE(sound.has_value()) << name;
    return sound.value_or(assets::Sound{});
}

double Peak(const assets::Sound& sound) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SoundsTest, EverySoundIsAShortQuietMonoClip) {
    for (const char* name : NAMES) {
        SCOPED_TRACE(name);
        const assets::Sound sound = Load(name);
        EXPECT_EQ(sound.channels, 1);
        EXPECT_GE(sound.rate, 22050);
        const double longest = std::string(name) == "shuffle" ? 1.3 : 0.5;
        EXPECT_GT(sound.Seconds(), 0.02);
        EXPECT_LT(sound.Seconds(), longest);
        // Heard on every move: clearly audible, far from full scale.
        EXPECT_GT(Peak(sound), 0.1);
        EXPECT_LT(Peak(sound), 0.6);
        // Starts and ends in silence, so no click at either end.
        ASSERT_FALSE(sound.samples.empty());
        EXPECT_LT(std::abs(sound.samples.front()), 0.01);
        EXPECT_LT(std::abs(sound.samples.back()), 0.01);
    }
}

TEST(SoundsTest, TheShuffleIsARiffleOfAboutASecond) {
    const assets::Sound shuffle = Load("shuffle");
    EXPECT_GT(shuffle.Seconds(), 0.8);
    // A riffle is many separate flaps: count the 5 ms windows that hold three times the energy of
    // the window before (a steady rustle of the same length has next to none).
    const std::size_t window = std::size_t(shuffle.rate) / 200;
    std::vector<double> energy;
    for (std::size_t at = 0; at + window <= shuffle.samples.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i) sum += double(shuffle.samples[i]) * shuffle.samples[i];
        energy.push_back(sum);
    }
    int bursts = 0;
    for (std::size_t i = 1; i + 1 < energy.size(); ++i) {
        if (energy[i] > energy[i - 1] * 3 && energy[i] >= energy[i + 1]) ++bursts;
    }
    EXPECT_GE(bursts, 15);
}

TEST(SoundsTest, NoTwoSoundsAreTheSame) {
    for (std::size_t a = 0; a < std::size(NAMES); ++a) {
        for (std::size_t b = a + 1; b < std::size(NAMES); ++b) {
            EXPECT_NE(Load(NAMES[a]).samples, Load(NAMES[b]).samples) << NAMES[a] << " and " << NAMES[b];
        }
    }
}

}  // namespace
}  // namespace felt
