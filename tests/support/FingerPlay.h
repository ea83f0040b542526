// Plays one phone of a multi-phone harness with fingers on its screen, as the phone's input
// source: each frame the phone's input holds the touches of the fingers that came down, moved, stayed or lifted since the last frame,
// as a touch screen reports them, and every other phone gets a frame without input. Screen points
// of table objects are found with the phone's own camera, fitted to a screen of the size (1600 x
// 800 unless given) and density given. The players' names are the entries of the phone's own player board.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>

#include "app/PhoneScene.h"
#include "app/PhoneView.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ScreenDensity.h"
#include "support/MultiPhoneHarness.h"

namespace felt {
class Card;
class PlayerBoard;
class RectTransform;
}

namespace felt::test {

class FingerPlay : public InputSource {
  public:
    static constexpr int kWidth = 1600, kHeight = 800;

    FingerPlay(MultiPhoneHarness& harness, PhoneScene& phone, float dpi = ScreenDensity::kBaseDpi,
               Vec2 screen = {float(kWidth), float(kHeight)});
    ~FingerPlay() override;
    FingerPlay(const FingerPlay&) = delete;
    FingerPlay& operator=(const FingerPlay&) = delete;

    // The phone's input: what the last Frame() call gathered, once.
    InputFrame Collect(float deltaTime) override;

    PhoneScene& Phone() { return phone_; }
    Vec2 Screen() const { return screen_; }
    PlayerBoard& Board() const;
    // The middle of the player board's entry of the player with that hand (none: off screen).
    Vec2 NameOf(std::uint32_t handId) const;
    // The player whose entry is highlighted, or 0.
    std::uint32_t Highlighted() const;
    Vec2 ScreenOf(Vec3 world) const;
    Vec2 ScreenOf(const Card& card) const;
    Vec2 DeckOnScreen() const;
    // The middle of an interface element on the screen.
    static Vec2 CenterOf(const RectTransform& element);
    Vec2 BoardPoint(float x, float y) const { return ScreenOf(Vec3{x, y, 0}); }
    // A point in the middle of the bottom band of the screen, away from the hand's cards.
    static Vec2 BottomBand() { return {kWidth * 0.85f, 40}; }

    void Down(int finger, Vec2 at);
    void MoveTo(int finger, Vec2 to);
    void Up(int finger);
    // One frame on every phone with the fingers' news since the last.
    void Frame();
    // One frame in which each of these phones has its fingers' news.
    static void Together(std::initializer_list<FingerPlay*> phones);
    void Frames(int count);

    // One frame in which the phone has a mouse at `at`, its primary button held or not.
    void MouseFrame(Vec2 at, bool held, float wheel = 0);

    // A short, still touch.
    void Tap(Vec2 at);
    // A short touch that shakes by `jitter` pixels about its point on each of `frames` frames,
    // as a real finger does.
    void JitteredTap(Vec2 at, float jitter, int frames = 3);
    // Down at `from`, `steps` frames of even moves to `to`, `hold` frames held there, then up.
    void Drag(Vec2 from, Vec2 to, int steps = 12, int hold = 1);
    // Lets the table settle on every phone afterwards.
    bool Settle() { return harness_.Settle(); }

  private:
    Vec2 screen_;
    // This phone's input for the next frame, then the fingers' state after it.
    void Prepare();
    void Advance();

    struct Finger {
        Vec2 position;
        Vec2 delta;
        TouchPhase phase = TouchPhase::Began;
    };

    MultiPhoneHarness& harness_;
    PhoneScene& phone_;
    PhoneView view_;
    std::map<int, Finger> fingers_;
    std::optional<MouseState> mouse_;
    InputFrame pending_;
};

}  // namespace felt::test
