/*
 * Drives the gesture rules from the frame's input. Step decides whether to track at all, then
 * polls the mouse or the touches; a press or a move looks up its target with
 * FingerTarget::Resolve, fills or updates a record and passes it to ActionManager. A release looks
 * nothing up and hands over what the last move left. The two records and wasBlocked_ live on
 * between frames, so the first frame after a cover has to clear out stale records before it polls.
 */
#include "input/TouchManager.h"

#include <algorithm>

#include "feedback/DeckMenu.h"
#include "input/ActionManager.h"
#include "input/WatcherCamera.h"
#include "input/FingerChecker.h"
#include "input/PlayerBoardFace.h"
#include "input/ScreenCovers.h"
#include "platform/input/PhoneInput.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenDensity.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {

// A cover, menu or board that is not in the scene counts as not covering anything.
bool TouchManager::InputIsBlocked() const {
    const ScreenCovers* covers = scene_.Get<ScreenCovers>();
    if (covers != nullptr && (covers->AnyPopupShown() || covers->loadingScreenShown)) return true;
    const DeckMenu* menu = scene_.Get<DeckMenu>();
    if (menu != nullptr && menu->open) return true;
    const PlayerBoardFace* board = scene_.Get<PlayerBoardFace>();
    return board != nullptr && board->HistoryIsShowing();
}

std::uint32_t TouchManager::LocalHandId() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* hand = registry ? registry->LocalHand() : nullptr;
    return hand ? hand->GetNetId() : 0;
}

float TouchManager::SlopPixels() const {
    const ScreenDensity* density = scene_.Get<ScreenDensity>();
    return (density ? *density : ScreenDensity{}).Pixels(FingerTracker::kTouchSlopDp);
}

void TouchManager::Step(const FrameTime& frame) {
    const PhoneInput* input = scene_.Get<PhoneInput>();
    const WatcherCamera* watcher = scene_.Get<WatcherCamera>();
    const bool watching = watcher != nullptr && watcher->Watching();
    // A watcher has no hand, so a hand id of 0 passes while he watches; the records made then
    // carry owner 0.
    if (!enabled || input == nullptr || (LocalHandId() == 0 && !watching)) return;
    if (InputIsBlocked()) {
        wasBlocked_ = true;
        return;
    }
    // Must run before polling. The lift of a finger during the cover was never polled, so its
    // record would still be active and keep a slot from the next finger.
    if (wasBlocked_) ForgetLiftedFingers(input->Frame());
    wasBlocked_ = false;
    const InputFrame& now = input->Frame();
    // A desktop without touches plays with the mouse as its first finger.
    if (now.touches.empty() && now.mouse.present)
        PollMouse(now.mouse, frame.deltaTime);
    else
        PollTouches(now.touches);
    // Comes after polling, so that the test sees the time and travel this frame has added.
    WakeHeldCardsOnShortChange();
}

void TouchManager::ForgetLiftedFingers(const InputFrame& input) {
    bool forgot = false;
    for (FingerTracker* tracker : {&finger1, &finger2}) {
        if (!tracker->active) continue;
        const bool down = std::any_of(input.touches.begin(), input.touches.end(), [&](const Touch& touch) {
            // A finger that lifts in this very frame counts as up already: its record goes
            // inactive here, and End then ignores the event.
            return touch.fingerId == tracker->fingerId && touch.phase != TouchPhase::Ended &&
                   touch.phase != TouchPhase::Canceled;
        });
        // A mouse record keeps the default fingerId 0, so the held button can only speak for a
        // record with that number.
        const bool mouseDown = input.touches.empty() && input.mouse.present && input.mouse.primaryHeld &&
                               tracker->fingerId == 0;
        if (down || mouseDown) continue;
        tracker->active = false;
        forgot = true;
    }
    // Stands in for the release the rules never got; one reset serves both fingers.
    if (ActionManager* rules = scene_.Get<ActionManager>(); forgot && rules != nullptr) rules->ResetFeedback();
}

void TouchManager::PollTouches(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.takenByInterface) continue;
        switch (touch.phase) {
            case TouchPhase::Began: Begin(touch); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Both records are offered the event; the test of id and active state in Move
                // picks the one it belongs to.
                Move(touch, finger1);
                Move(touch, finger2);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                End(touch, finger1);
                End(touch, finger2);
                break;
        }
    }
    // A frame whose touches were all taken by the interface is not empty, so it does not count as
    // a frame without fingers.
    if (touches.empty()) OnNoTouchPressed();
}

void TouchManager::Begin(const Touch& touch) {
    FingerTracker* slot = !finger1.active ? &finger1 : !finger2.active ? &finger2 : nullptr;
    if (slot == nullptr) return;
    const auto target = FingerTarget::Resolve(scene_, touch.position);
    // A touch that comes down over nothing gets no record, so sliding onto the table later starts
    // no gesture.
    if (!target) return;
    *slot = FingerTracker::FromTouch(touch, *target, LocalHandId(), SlopPixels());
    slot->active = true;
    OnTouchStartPressing(*slot);
}

// A finger over no collider (beyond the board's edge) moves nothing: its record keeps what lay
// under it last, and no rule runs again on a movement it has already acted on.
void TouchManager::Move(const Touch& touch, FingerTracker& tracker) {
    if (touch.fingerId != tracker.fingerId || !tracker.active) return;
    const auto target = FingerTarget::Resolve(scene_, touch.position);
    if (!target) {
        tracker.Stray(touch);
        return;
    }
    tracker.Update(touch, *target);
    OnTouchPressed(tracker);
}

void TouchManager::End(const Touch& touch, FingerTracker& tracker) {
    if (touch.fingerId != tracker.fingerId || !tracker.active) return;
    // Cleared before the rules run, so that GetFingerCount no longer counts this finger during its
    // release.
    tracker.active = false;
    OnTouchReleased(tracker);
}

void TouchManager::PollMouse(const MouseState& mouse, float frameTime) {
    if (mouse.primaryHeld) {
        // takenByInterface is asked only at the press, so a drag begun on the table goes on over
        // the interface.
        if (finger1.active) {
            if (const auto target = FingerTarget::Resolve(scene_, mouse.position)) {
                finger1.Update(*target, frameTime, mouse.position);
                OnTouchPressed(finger1);
            } else {
                finger1.Stray(frameTime);
            }
        } else if (!mouse.takenByInterface) {
            // Tried again each frame while the button is held: unlike a touch, a press beside the
            // board starts its record once the mouse is dragged onto something.
            const auto target = FingerTarget::Resolve(scene_, mouse.position);
            if (!target) return;
            finger1 = FingerTracker::FromMouse(*target, LocalHandId(), mouse.position, SlopPixels());
            finger1.active = true;
            OnTouchStartPressing(finger1);
        }
    } else if (finger1.active) {
        finger1.active = false;
        OnTouchReleased(finger1);
    } else {
        OnNoTouchPressed();
    }
    ActionManager* rules = scene_.Get<ActionManager>();
    if (rules != nullptr && mouse.wheel != 0 && !mouse.takenByInterface) rules->OnWheel(mouse.wheel);
}

void TouchManager::WakeHeldCardsOnShortChange() {
    const bool isShort = FingerChecker::IsShort(FirstFinger());
    // Acts on the change alone, so held cards are not woken every frame. The new state is stored
    // even when there is no hand to wake.
    if (isShort == firstWasShort_) return;
    firstWasShort_ = isShort;
    SceneManager* registry = scene_.Get<SceneManager>();
    if (Hand* hand = registry ? registry->LocalHand() : nullptr) {
        hand->RequestUpdate();
        hand->RequestCardsUpdate();
    }
}

void TouchManager::OnTouchStartPressing(FingerTracker& tracker) {
    if (ActionManager* rules = scene_.Get<ActionManager>()) rules->OnTouchStartPressing(tracker);
}

void TouchManager::OnTouchPressed(FingerTracker& tracker) {
    if (ActionManager* rules = scene_.Get<ActionManager>()) rules->OnTouchPressed(tracker);
}

void TouchManager::OnTouchReleased(FingerTracker& tracker) {
    if (ActionManager* rules = scene_.Get<ActionManager>()) rules->OnTouchReleased(tracker);
}

void TouchManager::OnNoTouchPressed() {
    if (ActionManager* rules = scene_.Get<ActionManager>()) rules->OnNoTouchPressed();
}

}  // namespace felt
