/*
 * Keeps the hand indicator's sprite attached to the local hand and at a height that suits the
 * camera. Step runs until a new hand and its camera are both ready, then attaches, calibrates and
 * colours the sprite once; Show and Hide only switch it.
 */
#include "feedback/AddCard.h"

#include "feedback/FeedbackPictures.h"
#include "feedback/PlayerColor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Constants.h"
#include "table/Hand.h"

namespace felt {

namespace {
// Above the hand's cards, below a card lifted out of it.
constexpr int kSortingOrder = 1000;

// A viewport y under 0 lies below the screen's bottom edge.
bool PointIsBelowView(const Camera& camera, const Transform& indicator) {
    const Vec3 p = indicator.Position() + Constants::CALIBRATION_POINT_FOR_HAND_INDICATOR;
    return camera.WorldToViewportPoint(p).y < 0;
}
}  // namespace

AddCard::AddCard(Scene& scene) : scene_(scene) {
    renderer.texturePath = FeedbackPictures::kHandIndicator;
    renderer.size = kSize;
    renderer.sortingOrder = kSortingOrder;
    renderer.enabled = false;
    renderer.transform.localPosition = {0, kTemplateY, 0};
}

void AddCard::Show() {
    renderer.color = PlayerColor::Of(scene_);
    renderer.enabled = true;
}

void AddCard::Calibrate(const Camera& camera) {
    Transform& own = renderer.transform;
    // Each height is computed from the start, not added up, so rounding does not build up: step 1
    // gives -19.9 and step 1000, the last, gives 80.
    for (int step = 1; step <= kMaxSteps && PointIsBelowView(camera, own); ++step)
        own.localPosition = {0, kStartY + kStep * float(step), 0};
}

void AddCard::Step(const FrameTime&) {
    const SceneManager* registry = scene_.Get<SceneManager>();
    Hand* hand = registry ? registry->LocalHand() : nullptr;
    const Camera* camera = scene_.Get<Camera>();
    if (hand == nullptr || camera == nullptr || hand->GetNetId() == handId_) return;
    // The camera takes its place on the hand during the hand's first step.
    if (camera->transform.Parent() != &hand->transform) return;
    // Noted only now, so the frames before the camera was in place try again.
    handId_ = hand->GetNetId();
    renderer.transform.SetParent(&hand->transform, false);
    renderer.transform.localPosition = {0, kTemplateY, 0};
    renderer.transform.localRotation = Quat::Identity();
    // Has to follow SetParent, since the test uses the indicator's world position on this hand.
    Calibrate(*camera);
    renderer.color = PlayerColor::Of(scene_);
}

}  // namespace felt
