/*
 * Runs one player's hand: it passes replicated changes on to the HandListener, sets the drawing
 * order of the hand's cards, and glides and tilts the hand. On its own player's phone the hand
 * also carries the camera, so moving or tilting it moves the view. OnStart sets the resting place
 * and the camera; afterwards Step first looks for an emptied hand or a changed touch, then
 * renumbers the cards if an update is pending, and moves last.
 */
#include "table/Hand.h"

#include "platform/net/SyncSerializer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenDensity.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/HandListener.h"
#include "table/TableCamera.h"
#include "table/TableContext.h"

namespace felt {

namespace {
// Clears the places in the hand: with a deck of MAX_DECK_SIZE, 200, place k = 199 gets 2 * (200 +
// 199) + 3 = 801, and the lifted card's shadow at 1000 is still above that.
constexpr int kLiftedCardOrder = 1001;
}  // namespace

Hand::Hand(Scene& scene) : Pile(scene) {}

void Hand::Serialize(SyncSerializer& s, ConnectionId) {
    s.Field(name);
    s.Field(color);
    s.Field(firstCardId);
    s.Field(hasFirstCardId);
    s.Field(size);
    s.Field(roundTripMs);
    s.Field(connectionMark);
    s.Field(score);
}

// `other` is the detail that did not just change: the colour for a new name, the name for a new
// colour. When the two arrive one after the other, the first finds it empty and the join waits for
// the second.
void Hand::OnChangedPlayerDetails(const std::string& other) {
    HandListener* listener = scene_.Get<HandListener>();
    if (listener == nullptr) return;
    listener->UpdatePlayerBoardEntry(*this);
    if (IsLocalPlayer() && !other.empty()) listener->AnnounceJoin(*this);
}

void Hand::OnChangedName() { OnChangedPlayerDetails(color.Get()); }

void Hand::OnChangedColor() { OnChangedPlayerDetails(name.Get()); }

void Hand::OnChangedSize() {
    OnChangedChain();
    if (HandListener* listener = scene_.Get<HandListener>()) listener->UpdatePlayerBoardEntry(*this);
}

void Hand::OnChangedConnection() {
    if (HandListener* listener = scene_.Get<HandListener>()) listener->UpdatePlayerBoardEntry(*this);
}

void Hand::OnChangedScore() {
    if (HandListener* listener = scene_.Get<HandListener>()) listener->UpdatePlayerBoardEntry(*this);
}

void Hand::UpdateCardsIndex() {
    TableContext* context = Context();
    if (context == nullptr || !hasFirstCardId.Get()) return;
    const int full = context->FullDeckSize();
    const bool shortTouch = context->FirstFingerIsShort();
    ForEachCard([&](Card& card, int k) {
        if (!card.isBeeingDragged.Get() || shortTouch) {
            // Two orders a card, so each shadow falls on the card before it: with a full deck of
            // 54, place 0 has its shadow at 110 and its face at 111, place 1 at 112 and 113. Cards
            // in the deck stay beneath, at 109.
            card.face.sortingOrder = card.back.sortingOrder = 2 * (full + k) + 3;
            card.shadow.sortingOrder = 2 * (full + k) + 2;
        } else {
            // Held and lifted: above everything else on the table.
            card.face.sortingOrder = card.back.sortingOrder = kLiftedCardOrder;
            card.shadow.sortingOrder = kLiftedCardOrder - 1;
        }
        card.currentIndex = k;
    });
}

void Hand::UpdateTilt(float deltaTime) {
    currentRotation = transform.localRotation;
    const Quat& target = extended ? Constants::CAMERA_ROTATION_HAND_VIEW : Constants::CAMERA_ROTATION_BOARD_VIEW;
    // Requests go out only when the target changes, not in each frame of the turn, which takes a
    // quarter of a second for 25 degrees at speed 100.
    if (!(target == targetRotation)) {
        targetRotation = target;
        RequestUpdate();
        RequestCardsUpdate();
    }
    transform.localRotation =
        Quat::RotateTowards(currentRotation, targetRotation, Constants::CAMERA_ROTATION_SPEED * deltaTime);
}

void Hand::UpdatePosition(float deltaTime) {
    currentPosition = transform.localPosition;
    if (!(currentPosition == targetPosition))
        transform.localPosition =
            Vec3::MoveTowards(currentPosition, targetPosition, Constants::CAMERA_MOVEMENT_SPEED * deltaTime);
    // Runs even when the hand is at rest, so that a new ZCamera still reaches the camera.
    AttachCamera();
}

void Hand::AttachCamera() {
    Camera* camera = scene_.Get<Camera>();
    if (camera == nullptr) return;
    camera->transform.SetParent(&transform, true);
    const TableContext* context = Context();
    camera->transform.localPosition = {0, 0, context ? context->ZCamera() : TableCamera::kStartZ};
}

void Hand::StartCameraRig() {
    Camera* camera = scene_.Get<Camera>();
    if (camera == nullptr) return;
    camera->transform.SetParent(&transform, true);
    FitCardsToView();
}

void Hand::FitCardsToView() {
    const Camera* camera = scene_.Get<Camera>();
    if (camera == nullptr) return;
    const ScreenDensity* density = scene_.Get<ScreenDensity>();
    // The scale comes first because FindYCard needs it.
    cardScale = TableCamera::HandCardScale(*camera, density ? *density : ScreenDensity{});
    width = TableCamera::HandWidth(*camera);
    yCard = TableCamera::FindYCard(*camera, cardScale);
}

void Hand::OnStart() {
    // The hand glides from where it starts, so the camera does not drift.
    targetPosition = startPosition = transform.localPosition;
    // Another player's hand must not take the camera when it starts.
    if (IsLocalPlayer()) StartCameraRig();
}

void Hand::WatchFirstFinger() {
    // A held card's drawing order and lift follow the first finger's touch turning long.
    const TableContext* context = Context();
    const bool shortTouch = context == nullptr || context->FirstFingerIsShort();
    if (shortTouch == firstFingerWasShort_) return;
    firstFingerWasShort_ = shortTouch;
    RequestUpdate();
    RequestCardsUpdate();
}

void Hand::Step(const FrameTime& frame) {
    // Done before UpdateTilt, so an emptied hand begins to tilt back in the same step.
    if (IsLocalPlayer() && !hasFirstCardId.Get()) extended = false;
    WatchFirstFinger();
    if (updateRequestCount > 0) {
        UpdateCardsIndex();
        // Follows the renumbering, which sets currentIndex without a request of its own. One
        // pending request is used up per step.
        RequestCardsUpdate();
        --updateRequestCount;
    }
    if (IsLocalPlayer()) UpdatePosition(frame.deltaTime);
    UpdateTilt(frame.deltaTime);
}

}  // namespace felt
