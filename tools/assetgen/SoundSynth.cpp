#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Biquad.h"
#include "NoiseSource.h"

namespace felt {

namespace {

std::vector<float> Silence(double seconds) {
    return std::vector<float>(std::size_t(seconds * SoundSynth::RATE), 0);
}

// The take number of "pick_3" or "put_1"; 0 when `name` is not `prefix` and a digit 1 to 4.
int Take(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

}  // namespace

const std::vector<std::string_view>& SoundSynth::Names() {
    static const std::vector<std::string_view> names = {"click",  "slide",  "shuffle", "pick_1",
                                                        "pick_2", "pick_3", "pick_4",  "put_1",
                                                        "put_2",  "put_3",  "put_4"};
    return names;
}

std::vector<float> SoundSynth::Make(std::string_view name) {
    if (name == "click") return Click();
    if (name == "slide") return Slide();
    if (name == "shuffle") return Shuffle();
    if (const int take = Take(name, "pick_")) return Pick(take);
    if (const int take = Take(name, "put_")) return Put(take);
    throw std::invalid_argument("no sound is known as \"" + std::string(name) + "\"");
}

void SoundSynth::AddSwish(std::vector<float>& out, double start, double length, double fromHz, double toHz,
                          double gain, unsigned seed) {
    NoiseSource noise(seed);
    const std::size_t first = std::size_t(start * RATE);
    const std::size_t count = std::size_t(length * RATE);
    // The glide is approximated by a run of short filter segments.
    constexpr std::size_t SEGMENT = 256;
    for (std::size_t s = 0; s < count; s += SEGMENT) {
        const double t = double(s) / double(count);
        Biquad filter = Biquad::BandPass(RATE, fromHz + (toHz - fromHz) * t, 1.2);
        // Warm the filter up on noise so each segment joins the last without a step.
        for (int warm = 0; warm < 64; ++warm) filter.Process(noise.Next());
        for (std::size_t i = s; i < std::min(count, s + SEGMENT) && first + i < out.size(); ++i) {
            const double u = double(i) / double(count);
            const double envelope = std::sin(std::numbers::pi * std::pow(u, 0.6));
            out[first + i] += float(filter.Process(noise.Next()) * envelope * gain);
        }
    }
}

void SoundSynth::AddKnock(std::vector<float>& out, double start, double pitchHz, double decay, double gain,
                          unsigned seed) {
    NoiseSource noise(seed);
    Biquad tick = Biquad::BandPass(RATE, 2600, 0.9);
    const std::size_t first = std::size_t(start * RATE);
    double phase = 0;
    for (std::size_t i = 0; first + i < out.size(); ++i) {
        const double t = double(i) / RATE;
        if (t > decay * 6) break;
        // The pitch drops a little as the card settles: the "thock" of card on cloth.
        phase += 2 * std::numbers::pi * pitchHz * (1 + 0.6 * std::exp(-t / 0.006)) / RATE;
        const double body = std::sin(phase) * std::exp(-t / decay);
        const double snap = tick.Process(noise.Next()) * std::exp(-t / 0.004);
        out[first + i] += float((body * 0.8 + snap * 1.6) * gain);
    }
}

void SoundSynth::Finish(std::vector<float>& out, double peak) {
    float loudest = 0;
    for (float sample : out) loudest = std::max(loudest, std::abs(sample));
    const double scale = loudest > 0 ? peak / loudest : 0;
    // A millisecond: enough to avoid a click at the ends, short enough to keep the attack.
    const std::size_t fade = std::min<std::size_t>(out.size() / 4, RATE / 1000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double edge = 1;
        if (i < fade) edge = double(i) / double(fade);
        if (out.size() - 1 - i < fade) edge = std::min(edge, double(out.size() - 1 - i) / double(fade));
        out[i] = float(out[i] * scale * edge);
    }
}

std::vector<float> SoundSynth::Click() {
    std::vector<float> out = Silence(0.045);
    NoiseSource noise(7);
    Biquad bright = Biquad::HighPass(RATE, 3000, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / RATE;
        const double tone = std::sin(2 * std::numbers::pi * 1850 * t) * std::exp(-t / 0.006);
        out[i] = float(tone + bright.Process(noise.Next()) * 0.5 * std::exp(-t / 0.002));
    }
    Finish(out, 0.32);
    return out;
}

std::vector<float> SoundSynth::Slide() {
    std::vector<float> out = Silence(0.32);
    AddSwish(out, 0, 0.32, 700, 1900, 1, 31);
    AddSwish(out, 0.04, 0.26, 2600, 3400, 0.35, 32);
    Finish(out, 0.3);
    return out;
}

std::vector<float> SoundSynth::Shuffle() {
    // A riffle: the cards of two halves flap down one after another, quickly in the middle and
    // slower at both ends, then the halves are squared together.
    std::vector<float> out = Silence(1.05);
    NoiseSource random(41);
    constexpr int FLAPS = 52;
    double t = 0.02;
    for (int i = 0; i < FLAPS; ++i) {
        const double u = double(i) / FLAPS;
        const double gap = 0.011 + 0.016 * std::pow(std::abs(u - 0.45) * 2, 2);
        const double centre = 3200 + random.Next() * 900;
        AddSwish(out, t, 0.012, centre, centre * 1.15, 0.55 + 0.35 * random.NextUnit(), 100 + unsigned(i));
        t += gap;
    }
    AddSwish(out, 0.02, t - 0.02, 1300, 1700, 0.18, 42);
    AddSwish(out, t + 0.03, 0.17, 900, 500, 0.45, 43);
    AddKnock(out, t + 0.17, 160, 0.03, 0.25, 44);
    Finish(out, 0.42);
    return out;
}

std::vector<float> SoundSynth::Pick(int take) {
    // Each take a different length and pitch of the rustle of a card leaving the felt; the
    // fourth, the whole deck lifted, is longer and lower.
    struct Shape {
        double length, from, to;
    };
    constexpr Shape SHAPES[4] = {
        {0.09, 1600, 3800}, {0.12, 2100, 5000}, {0.075, 1200, 3000}, {0.2, 700, 2200}};
    const Shape& shape = SHAPES[take - 1];
    std::vector<float> out = Silence(shape.length + 0.01);
    AddSwish(out, 0, shape.length, shape.from, shape.to, 1, 50 + unsigned(take));
    if (take == 4) AddSwish(out, 0.02, 0.15, 2500, 3500, 0.4, 60);
    Finish(out, take == 4 ? 0.4 : 0.32);
    return out;
}

std::vector<float> SoundSynth::Put(int take) {
    struct Shape {
        double pitch, decay, length;
    };
    constexpr Shape SHAPES[4] = {
        {210, 0.018, 0.11}, {260, 0.014, 0.09}, {175, 0.022, 0.13}, {120, 0.035, 0.22}};
    const Shape& shape = SHAPES[take - 1];
    std::vector<float> out = Silence(shape.length);
    AddSwish(out, 0, 0.03, 3000, 1800, 0.35, 70 + unsigned(take));
    AddKnock(out, 0.018, shape.pitch, shape.decay, 1, 80 + unsigned(take));
    if (take == 4) AddKnock(out, 0.05, shape.pitch * 0.8, shape.decay, 0.5, 90);
    Finish(out, take == 4 ? 0.45 : 0.38);
    return out;
}

}  // namespace felt
