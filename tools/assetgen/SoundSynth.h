// The eleven sound effects, synthesised from filtered noise and decaying tones: "click" (a
// button), "slide" (the hand folding), "shuffle" (a riffle of about a second), "pick_1".."pick_3"
// and "put_1".."put_3" (a card lifted and laid down, three takes each so that repeated moves do
// not sound mechanical) and "pick_4"/"put_4" (the whole deck turned over). All are short and
// quiet, peaking well below full scale, because they play on every move.
#pragma once

#include <string_view>
#include <vector>

namespace felt {

class SoundSynth {
  public:
    static constexpr int RATE = 44100;

    static const std::vector<std::string_view>& Names();
    // Throws std::invalid_argument for a name that is not one of Names().
    static std::vector<float> Make(std::string_view name);

  private:
    static std::vector<float> Click();
    static std::vector<float> Slide();
    static std::vector<float> Shuffle();
    static std::vector<float> Pick(int take);
    static std::vector<float> Put(int take);

    // Adds noise band-passed around a centre gliding from `fromHz` to `toHz`, shaped by a
    // rise-and-fall envelope, starting at `start` seconds.
    static void AddSwish(std::vector<float>& out, double start, double length, double fromHz, double toHz,
                         double gain, unsigned seed);
    // Adds the knock of something landing: a falling tone at `pitchHz` decaying over `decay`
    // seconds, with a short bright tick of noise at its start.
    static void AddKnock(std::vector<float>& out, double start, double pitchHz, double decay, double gain,
                         unsigned seed);
    // Scales to the given peak and fades both ends so that the sound starts and stops clean.
    static void Finish(std::vector<float>& out, double peak);
};

}  // namespace felt
