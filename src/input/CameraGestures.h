// How the fingers move the table's camera, which rides on the local hand. A pan holds the board
// point under the finger under the finger: each event moves the hand by what the finger's screen
// point moved on the board's plane, seen by the camera as it is, so the table follows the finger
// at any frame rate and alike in both directions. Let go while moving, the camera coasts a moment
// and stops. A pinch scales the camera's distance to the board by the change of the fingers'
// spread since the last event, as a map does. Whatever moves it, the camera keeps the play area
// (the board's square, where cards lie) over at least a third of the view across and a third of
// it up, so the table is never out of reach. A double tap on the felt glides it back to where the
// game started it.
#pragma once

#include <optional>

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace felt {

class Hand;
class Scene;

class CameraGestures {
  public:
    // Seconds in which a coast's speed falls to about a third; below kCoastStopSpeed (units a
    // second) it stops.
    static constexpr float kCoastTime = 0.12f;
    static constexpr float kCoastStopSpeed = 0.5f;
    // The most the second tap of a double tap may lift after the first, and land away from it.
    static constexpr double kDoubleTapTime = 0.4;
    static constexpr float kDoubleTapSlopDp = 40;
    // The least part of the view, across and up, that the play area keeps.
    static constexpr float kReachShare = 1.0f / 3;

    explicit CameraGestures(Scene& scene) : scene_(scene) {}

    // A first finger came down on the felt at that screen point: a pan starts from there.
    void BeginPan(Vec2 screen);
    // Another finger came down: no pan now, and one that resumes goes on from where it is then.
    void PausePan();
    // The panning finger is at that screen point now.
    void Pan(Vec2 screen, float deltaTime);
    // The panning finger lifted: the camera coasts on at the pan's last speed.
    void EndPan();
    void StopCoasting() { coasting_ = false; }
    bool IsCoasting() const { return coasting_; }
    // One frame of the coast; false when there is none.
    bool Coast(float deltaTime);

    // Two fingers are that far apart (screen pixels) when the second came down, or now.
    void BeginPinch(float spread) { spread_ = spread; }
    void Pinch(float spread);
    // Moves the camera's zoom by dz units, within the zoom's limits.
    void Zoom(float dz);
    // The farthest the hand may back away from where it starts (the zoom's lower limit), as far
    // again for every distance the screen's fit put the camera from the board, so that zoomed out
    // every screen sees alike three times the width it started with.
    float FarthestZoom() const;

    // A tap on the felt lifted at that screen point at `now` (seconds); true when it is the second
    // of a double tap, which sends the camera gliding back to its start.
    bool Tap(Vec2 screen, double now);

    // The nearest place of the hand to `handPosition` (its z kept) at which the play area keeps
    // its share of the view, as the board view sees it.
    Vec3 InReach(Vec3 handPosition) const;

  private:
    Hand* LocalHand() const;
    // The point of the board's plane under a screen point, seen by the camera as it is now.
    std::optional<Vec2> OnBoardPlane(Vec2 screen) const;
    // Half the view's width and height on the board's plane with the hand at that height.
    Vec2 HalfView(float handZ) const;
    // The board's place, and the play area's centre and half size.
    Vec3 BoardAt() const;
    float BoardZ() const;
    Vec2 PlayCentre() const;
    static Vec2 PlayHalf();
    // Puts the hand (and the camera on it) there at once, with nothing left to glide across.
    static void PlaceHand(Hand& hand, Vec2 xy);

    Scene& scene_;
    std::optional<Vec2> panFrom_;
    Vec2 velocity_{};
    bool coasting_ = false;
    float spread_ = 0;
    std::optional<double> lastTapTime_;
    Vec2 lastTapAt_{};
};

}  // namespace felt
