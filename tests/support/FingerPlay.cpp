#include "support/FingerPlay.h"

#include <utility>

#include "platform/input/PhoneInput.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/TableCamera.h"

namespace felt::test {

std::optional<std::uint32_t> NameList::PlayerIdAt(Vec2 screen) const {
    const float fromTop = float(height_) - screen.y - kTop;
    if (screen.x < 0 || screen.x > kWidth || fromTop < 0) return std::nullopt;
    const auto hands = scene_.Get<SceneManager>()->AllHands();
    const std::size_t row = std::size_t(fromTop / kRow);
    if (row >= hands.size()) return std::nullopt;
    return hands[row]->GetNetId();
}

Vec2 NameList::NameOf(std::uint32_t handId) const {
    const auto hands = scene_.Get<SceneManager>()->AllHands();
    for (std::size_t row = 0; row < hands.size(); ++row)
        if (hands[row]->GetNetId() == handId) return {kWidth / 2, float(height_) - kTop - kRow * (float(row) + 0.5f)};
    return {-1, -1};
}

FingerPlay::FingerPlay(MultiPhoneHarness& harness, PhoneScene& phone)
    : harness_(harness), phone_(phone), view_(phone.GetScene()) {
    view_.FitScreen(kWidth, kHeight);
    // The hand found its cards' height before this screen was fitted, as a game's would not.
    if (Hand* hand = phone.Manager().LocalHand()) {
        hand->yCard = TableCamera::FindYCard(view_.MainCamera());
        hand->RequestUpdate();
    }
    Scene& scene = phone.GetScene();
    names_ = &scene.Emplace<NameList>(scene, kHeight);
    scene.Provide<PlayerBoardFace>(*names_);
    phone.StartTableInput();
    phone.Input().SetSource(this);
}

FingerPlay::~FingerPlay() { phone_.Input().SetSource(nullptr); }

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

Vec2 FingerPlay::CenterOf(const RectTransform& element) {
    const UiRect& rect = element.Rect();
    return element.GetCanvas()->CanvasToScreen(rect.Min() + rect.Size() * 0.5f);
}

void FingerPlay::Down(int finger, Vec2 at) { fingers_[finger] = {at, {}, TouchPhase::Began}; }

void FingerPlay::MoveTo(int finger, Vec2 to) {
    Finger& f = fingers_.at(finger);
    f.delta = to - f.position;
    f.position = to;
    if (f.phase != TouchPhase::Began) f.phase = TouchPhase::Moved;
}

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

void FingerPlay::Frame() {
    InputFrame frame;
    if (mouse_) frame.mouse = *mouse_;
    for (auto& [id, f] : fingers_) {
        Touch touch;
        touch.fingerId = id;
        touch.phase = f.phase;
        touch.position = f.position;
        touch.deltaPosition = f.delta;
        touch.deltaTime = f.phase == TouchPhase::Began ? 0 : MultiPhoneHarness::kFrameTime;
        frame.touches.push_back(touch);
    }
    // Later frames of the harness alone see no finger.
    pending_ = std::move(frame);
    harness_.Frame();
    pending_ = {};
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

void FingerPlay::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void FingerPlay::Tap(Vec2 at) {
    Down(0, at);
    Frame();
    Up(0);
    Frame();
}

void FingerPlay::Drag(Vec2 from, Vec2 to, int steps) {
    Down(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        MoveTo(0, from + (to - from) * (float(i) / float(steps)));
        Frame();
    }
    Frame();
    Up(0);
    Frame();
}

}  // namespace felt::test
