// Phones running the whole game shell, for the lifecycle and menu tests: each a FeltApp on a
// 1600 x 800 screen whose rooms listen on loopback at a port of the system's choosing (and are
// looked for by a loopback broadcast), stepped
// together frame by frame. Taps are written as input-script lines at the centre of an element
// of a canvas, so that the tests press what a player would press.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FeltApp.h"

namespace felt::test {

class ShellPhones {
  public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 800;
    static constexpr float kFrameTime = 1.0f / 60;

    // One phone per entry; each entry says whether that phone's interstitials fail to load.
    explicit ShellPhones(std::vector<bool> adsFail);

    FeltApp& Phone(std::size_t i) { return *phones_.at(i); }
    // One frame on every phone but the frozen ones.
    void Frame();
    // A frozen phone is not stepped: it reads and answers nothing, as a stopped process.
    void Freeze(std::size_t phone, bool frozen = true);
    void Run(float seconds);
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000);
    // Plays an input script on one phone while every phone steps.
    void Play(std::size_t phone, const std::string& script);

    // "down X Y / up / wait 1" at the centre of the element at `path` in that canvas.
    std::string Tap(std::size_t phone, const std::string& canvas, const std::string& path);

  private:
    std::vector<std::unique_ptr<FeltApp>> phones_;
    std::vector<bool> frozen_;
};

}  // namespace felt::test
