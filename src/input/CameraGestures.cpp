/*
 * Turns finger and zoom input into positions of the hand that carries the camera. Pan and Coast
 * write the hand's place and target together and so act at once, while Pinch, Zoom and Tap set
 * just the target. Except for the return to the start, moves pass through InReach, which limits x
 * and y by the view's size at the hand's zoom. The last pan point, speed, spread and tap carry
 * over between calls, so each event is measured against the one before, and EndPan leaves its
 * averaged speed to Coast.
 */
#include "input/CameraGestures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenDensity.h"
#include "input/WatcherCamera.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Constants.h"
#include "table/Hand.h"
#include "table/TableCamera.h"

namespace felt {

namespace {
using C = Constants;

// The view's reach along one direction: the centre c of a view h either side of it keeps at
// least `share` of the view over the play area [a, b].
float AxisInReach(float c, float h, float a, float b, float share) {
    // When the play area is too small to fill the share from anywhere, it is centred. This also
    // keeps the clamp's lower bound from passing its upper one.
    if (b - a < 2 * h * share) return (a + b) / 2;
    // With the play area from -5 to 5, h = 6 and a share of 1/3, 4 of the view's 12 units must
    // overlap, so c stays within -7 to 7. At -7 the view spans -13 to -1 and covers -5 to -1, just
    // 4 units.
    return std::clamp(c, a - h + 2 * h * share, b + h - 2 * h * share);
}
}  // namespace

// A watcher's camera rides on a rig of its own, as a player's on his hand.
Hand* CameraGestures::LocalHand() const {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (Hand* hand = registry ? registry->LocalHand() : nullptr) return hand;
    const WatcherCamera* watcher = scene_.Get<WatcherCamera>();
    return watcher ? watcher->Rig() : nullptr;
}

// Without a board (between games) the play area lies where a board would.
Vec3 CameraGestures::BoardAt() const {
    SceneManager* registry = scene_.Get<SceneManager>();
    const Board* board = registry ? registry->GetBoard() : nullptr;
    return board ? board->transform.Position() : Vec3{};
}

float CameraGestures::BoardZ() const { return BoardAt().z; }

Vec2 CameraGestures::PlayCentre() const {
    const Vec3 at = BoardAt();
    return {at.x, at.y};
}

Vec2 CameraGestures::PlayHalf() { return Board::kSize * 0.5f; }

Vec2 CameraGestures::HalfView(float handZ) const {
    const Camera* camera = scene_.Get<Camera>();
    const SceneManager* registry = scene_.Get<SceneManager>();
    // A zero half view makes InReach hold the hand's x and y within the play area itself.
    if (camera == nullptr) return {};
    const float zCamera = registry ? registry->ZCamera() : TableCamera::kStartZ;
    const float depth = std::max(0.0f, BoardZ() - (handZ + zCamera));
    const float halfHeight = depth * std::tan(camera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
    return {halfHeight * camera->Aspect(), halfHeight};
}

std::optional<Vec2> CameraGestures::OnBoardPlane(Vec2 screen) const {
    const Camera* camera = scene_.Get<Camera>();
    if (camera == nullptr) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    // A ray along the plane, or away from it, never meets the board.
    if (std::abs(ray.direction.z) < 1e-4f) return std::nullopt;
    const float t = (BoardZ() - ray.origin.z) / ray.direction.z;
    if (t < 0) return std::nullopt;
    const Vec3 hit = ray.GetPoint(t);
    return Vec2{hit.x, hit.y};
}

Vec3 CameraGestures::InReach(Vec3 handPosition) const {
    const Vec2 half = HalfView(handPosition.z), centre = PlayCentre(), play = PlayHalf();
    return {AxisInReach(handPosition.x, half.x, centre.x - play.x, centre.x + play.x, kReachShare),
            AxisInReach(handPosition.y, half.y, centre.y - play.y, centre.y + play.y, kReachShare), handPosition.z};
}

// Setting the target too leaves no older one to pull the hand back. z is untouched, so a zoom
// under way keeps its target.
void CameraGestures::PlaceHand(Hand& hand, Vec2 xy) {
    hand.transform.localPosition.x = hand.targetPosition.x = xy.x;
    hand.transform.localPosition.y = hand.targetPosition.y = xy.y;
}

void CameraGestures::BeginPan(Vec2 screen) {
    panFrom_ = screen;
    velocity_ = {};
    coasting_ = false;
}

void CameraGestures::PausePan() {
    panFrom_.reset();
    velocity_ = {};
}

void CameraGestures::Pan(Vec2 screen, float deltaTime) {
    Hand* hand = LocalHand();
    if (hand == nullptr) return;
    // After PausePan the first event just records its point; otherwise the table would jump by the
    // gap between the old point and the new.
    if (!panFrom_) {
        panFrom_ = screen;
        return;
    }
    const auto from = OnBoardPlane(*panFrom_), to = OnBoardPlane(screen);
    // Stored even when a point misses the board's plane, so the next event starts from here.
    panFrom_ = screen;
    if (!from || !to) return;
    const Vec3 was = hand->transform.localPosition;
    const Vec3 wanted = InReach(was + Vec3{from->x - to->x, from->y - to->y, 0});
    PlaceHand(*hand, {wanted.x, wanted.y});
    if (deltaTime <= 0) return;
    // The speed of the last few events, so that a finger that stops before it lifts does not fling.
    const Vec2 speed = Vec2{wanted.x - was.x, wanted.y - was.y} / deltaTime;
    // The speed comes from the limited move, so pushing against the edge adds none. From rest,
    // events at 8 units a second give 4, 6, then 7.
    velocity_ = (velocity_ + speed) * 0.5f;
}

void CameraGestures::EndPan() {
    // A paused pan has no point and does not coast, so this must be read before the reset.
    coasting_ = panFrom_.has_value() && velocity_.Magnitude() >= kCoastStopSpeed;
    panFrom_.reset();
}

bool CameraGestures::Coast(float deltaTime) {
    Hand* hand = LocalHand();
    if (!coasting_ || hand == nullptr) {
        coasting_ = false;
        return false;
    }
    const Vec3 was = hand->transform.localPosition;
    const Vec3 free = was + Vec3{velocity_.x * deltaTime, velocity_.y * deltaTime, 0};
    const Vec3 reached = InReach(free);
    // The edge of the reach stops the coast along that direction.
    if (reached.x != free.x) velocity_.x = 0;
    if (reached.y != free.y) velocity_.y = 0;
    PlaceHand(*hand, {reached.x, reached.y});
    // The decay depends on elapsed time, not on the number of frames: from 10 units a second the
    // coast drops below 0.5 after about 0.36 s.
    velocity_ = velocity_ * std::exp(-deltaTime / kCoastTime);
    coasting_ = velocity_.Magnitude() >= kCoastStopSpeed;
    return true;
}

void CameraGestures::Pinch(float spread) {
    Hand* hand = LocalHand();
    const SceneManager* registry = scene_.Get<SceneManager>();
    // Fingers that meet have no spread to scale by.
    constexpr float kLeastSpread = 1;
    if (hand == nullptr || spread < kLeastSpread || spread_ < kLeastSpread) {
        spread_ = spread;
        return;
    }
    const float zCamera = registry ? registry->ZCamera() : TableCamera::kStartZ;
    Vec3& target = hand->targetPosition;
    const float depth = BoardZ() - (target.z + zCamera);
    // At depth 12, spreading from 200 to 300 pixels gives 12 * 200 / 300 = 8, so the target comes
    // 4 units nearer unless a zoom limit intervenes.
    const float scaled = depth * spread_ / spread;
    target.z = std::clamp(BoardZ() - scaled - zCamera, FarthestZoom(), C::MAX_ZOOM);
    // The new z changes the view's size and so the reach, which is why x and y are limited last.
    target = InReach(target);
    spread_ = spread;
}

void CameraGestures::Zoom(float dz) {
    Hand* hand = LocalHand();
    if (hand == nullptr) return;
    Vec3& target = hand->targetPosition;
    target.z = std::clamp(target.z + dz, FarthestZoom(), C::MAX_ZOOM);
    target = InReach(target);
}

float CameraGestures::FarthestZoom() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    const float zCamera = registry ? registry->ZCamera() : TableCamera::kStartZ;
    return C::MIN_ZOOM * std::max(1.0f, zCamera / TableCamera::kStartZ);
}

bool CameraGestures::Tap(Vec2 screen, double now) {
    Hand* hand = LocalHand();
    const ScreenDensity* density = scene_.Get<ScreenDensity>();
    const float slop = (density ? *density : ScreenDensity{}).Pixels(kDoubleTapSlopDp);
    const bool second = lastTapTime_ && now - *lastTapTime_ <= kDoubleTapTime && (screen - lastTapAt_).Magnitude() <= slop;
    if (!second || hand == nullptr) {
        // A late or distant tap becomes the first of a new pair: of taps at 0, 0.5 and 0.8 s on
        // one spot, the last two pair up.
        lastTapTime_ = now;
        lastTapAt_ = screen;
        return false;
    }
    lastTapTime_.reset();
    // A coast still running would overwrite the target's x and y through PlaceHand on its next
    // frame.
    coasting_ = false;
    hand->targetPosition = hand->startPosition;
    return true;
}

}  // namespace felt
