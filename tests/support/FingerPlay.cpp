/*
 * Turns scripted finger and mouse moves into the input frames that one phone reads. Down, MoveTo
 * and Up only change the stored fingers; Frame gathers them into pending_, steps the harness,
 * during which the phone's input takes them through Collect, and then ages the fingers for the
 * next frame. Tap, JitteredTap and Drag are sequences of these calls.
 */
#include "support/FingerPlay.h"

#include <utility>

#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "platform/input/PhoneInput.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt::test {

FingerPlay::FingerPlay(MultiPhoneHarness& harness, PhoneScene& phone, float dpi, Vec2 screen)
    : screen_(screen), harness_(harness), phone_(phone), view_(phone.GetScene()) {
    view_.FitScreen(int(screen.x), int(screen.y), dpi);
    // The hand found its cards' height before this screen was fitted, as a game's would not.
    if (Hand* hand = phone.Manager().LocalHand()) {
        hand->FitCardsToView();
        hand->RequestUpdate();
    }
    phone.StartTableInput();
    phone.Input().SetSource(this);
}

// The phone's input holds a plain pointer to this object, so it is cleared here; the phone must
// therefore outlive this object.
FingerPlay::~FingerPlay() { phone_.Input().SetSource(nullptr); }

// Taking the frame leaves an empty one behind, so a second call before the next Prepare sees no
// touches.
InputFrame FingerPlay::Collect(float) { return std::exchange(pending_, InputFrame{}); }

Vec2 FingerPlay::ScreenOf(Vec3 world) const {
    const Vec3 screen = view_.MainCamera().WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Vec2 FingerPlay::ScreenOf(const Card& card) const { return ScreenOf(card.transform.Position()); }

Vec2 FingerPlay::DeckOnScreen() const {
    const Deck* deck = phone_.Manager().GetDeck();
    return deck ? ScreenOf(deck->transform.Position()) : Vec2{-1, -1};
}

PlayerBoard& FingerPlay::Board() const { return *phone_.GetScene().Get<PlayerBoard>(); }

Vec2 FingerPlay::NameOf(std::uint32_t handId) const {
    for (const PlayerBoardElement* entry : Board().displayedPlayers)
        if (entry->playerId == handId) return CenterOf(entry->Owner());
    return {-1, -1};
}

std::uint32_t FingerPlay::Highlighted() const {
    for (const PlayerBoardElement* entry : Board().displayedPlayers)
        if (entry->highlighted) return entry->playerId;
    return 0;
}

Vec2 FingerPlay::CenterOf(const RectTransform& element) {
    const UiRect& rect = element.Rect();
    return element.GetCanvas()->CanvasToScreen(rect.Min() + rect.Size() * 0.5f);
}

void FingerPlay::Down(int finger, Vec2 at) { fingers_[finger] = {at, {}, TouchPhase::Began}; }

void FingerPlay::MoveTo(int finger, Vec2 to) {
    // A finger that is not down makes at() throw.
    Finger& f = fingers_.at(finger);
    f.delta = to - f.position;
    f.position = to;
    // A finger moved before its first frame still has to be reported as Began, now at the new
    // position.
    if (f.phase != TouchPhase::Began) f.phase = TouchPhase::Moved;
}

// The finger stays in the map until Advance, so one frame reports it as Ended. A Frame is needed
// between Down and Up, or Ended replaces Began unseen.
void FingerPlay::Up(int finger) { fingers_.at(finger).phase = TouchPhase::Ended; }

void FingerPlay::MouseFrame(Vec2 at, bool held, float wheel) {
    MouseState mouse;
    mouse.present = true;
    mouse.position = at;
    mouse.primaryHeld = held;
    mouse.wheel = wheel;
    mouse_ = mouse;
    Frame();
    mouse_.reset();
}

void FingerPlay::Prepare() {
    InputFrame frame;
    if (mouse_) frame.mouse = *mouse_;
    for (auto& [id, f] : fingers_) {
        Touch touch;
        touch.fingerId = id;
        touch.phase = f.phase;
        touch.position = f.position;
        touch.deltaPosition = f.delta;
        touch.deltaTime = f.phase == TouchPhase::Began ? 0 : harness_.FrameSeconds();
        frame.touches.push_back(touch);
    }
    pending_ = std::move(frame);
}

void FingerPlay::Advance() {
    // Later frames of the harness alone see no finger.
    pending_ = {};
    // Lifted fingers are dropped once reported; the others count as resting until the next MoveTo.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->second.phase == TouchPhase::Ended) {
            it = fingers_.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.delta = {};
        ++it;
    }
}

void FingerPlay::Frame() {
    Prepare();
    harness_.Frame();
    Advance();
}

void FingerPlay::Together(std::initializer_list<FingerPlay*> phones) {
    // Every phone is prepared before the one shared step, so their touches fall in the same frame.
    // The phones must belong to one harness, as only the last one's is stepped.
    MultiPhoneHarness* harness = nullptr;
    for (FingerPlay* phone : phones) {
        phone->Prepare();
        harness = &phone->harness_;
    }
    if (harness != nullptr) harness->Frame();
    for (FingerPlay* phone : phones) phone->Advance();
}

void FingerPlay::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void FingerPlay::Tap(Vec2 at) {
    Down(0, at);
    Frame();
    Up(0);
    Frame();
}

void FingerPlay::JitteredTap(Vec2 at, float jitter, int frames) {
    Down(0, at);
    Frame();
    for (int i = 0; i < frames; ++i) {
        // With a jitter of 3 the offsets run (3, -3), (-3, 3), (3, -3), and the finger lifts at
        // the last of them.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        MoveTo(0, at + Vec2{jitter * sign, -jitter * sign});
        Frame();
    }
    Up(0);
    Frame();
}

void FingerPlay::Drag(Vec2 from, Vec2 to, int steps, int hold) {
    Down(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // From x = 0 to 120 in 12 steps the finger moves 10 pixels a frame, and the last fraction
        // is 1. With a hold of 1 the drag takes 1 + 12 + 1 + 1 = 15 frames.
        MoveTo(0, from + (to - from) * (float(i) / float(steps)));
        Frame();
    }
    Frames(hold);
    Up(0);
    Frame();
}

}  // namespace felt::test
