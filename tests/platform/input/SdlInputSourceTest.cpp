#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/SdlInputSource.h"

namespace felt {
namespace {

constexpr int kWidth = 1600, kHeight = 800;
constexpr float kFrame = 1.0f / 60;

// SDL's queue with no window: events pushed here come back out of the source's Collect.
class SdlInputSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 3) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    static void Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
    static void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    static void KeyDown(SDL_Scancode code, bool repeat = false, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat ? 1 : 0;
        Push(event);
    }

    SdlInputSource source{kWidth, kHeight};
};

struct Seen {
    int finger;
    TouchPhase phase;
};
std::vector<Seen> Phases(const InputFrame& frame) {
    std::vector<Seen> seen;
    for (const Touch& t : frame.touches) seen.push_back({t.fingerId, t.phase});
    return seen;
}
bool operator==(const Seen& a, const Seen& b) { return a.finger == b.finger && a.phase == b.phase; }
void PrintTo(const Seen& s, std::ostream* os) { *os << "finger " << s.finger << " phase " << int(s.phase); }

using P = TouchPhase;

// SDL's finger ids are large and arbitrary; the frame numbers fingers from 0, and a finger that
// comes down takes the lowest number free at that moment.
TEST_F(SdlInputSourceTest, FingersAreNumberedLowestFreeWhateverTheirSdlIds) {
    const SDL_FingerID a = 9000000001, b = -5, c = 77, d = 123456789012;
    Finger(SDL_FINGERDOWN, a, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, b, 0.5f, 0.5f);
    InputFrame frame = source.Collect(kFrame);
    EXPECT_EQ(Phases(frame), (std::vector<Seen>{{0, P::Began}, {1, P::Began}}));
    EXPECT_EQ(frame.touches[0].position, (Vec2{400, 600}));  // from the bottom left
    EXPECT_EQ(frame.touches[1].position, (Vec2{800, 400}));

    Finger(SDL_FINGERUP, a, 0.25f, 0.25f);
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{0, P::Ended}, {1, P::Stationary}}));

    Finger(SDL_FINGERDOWN, c, 0.1f, 0.1f);
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{0, P::Began}, {1, P::Stationary}}));
    Finger(SDL_FINGERDOWN, d, 0.9f, 0.9f);
    Finger(SDL_FINGERUP, b, 0.5f, 0.5f);
    EXPECT_EQ(Phases(source.Collect(kFrame)),
              (std::vector<Seen>{{0, P::Stationary}, {1, P::Ended}, {2, P::Began}}));
    // The same finger id on another touch device is another finger.
    Finger(SDL_FINGERDOWN, c, 0.3f, 0.3f, 4);
    EXPECT_EQ(Phases(source.Collect(kFrame)),
              (std::vector<Seen>{{0, P::Stationary}, {1, P::Began}, {2, P::Stationary}}));
}

TEST_F(SdlInputSourceTest, AMovingFingerReportsItsPixelMovementAndTheTimeSinceItsLastReport) {
    Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    EXPECT_EQ(source.Collect(kFrame).touches[0].deltaTime, 0);
    Finger(SDL_FINGERMOTION, 42, 0.55f, 0.5f);
    Finger(SDL_FINGERMOTION, 42, 0.6f, 0.45f);  // two moves in one frame make one report
    InputFrame frame = source.Collect(0.02f);
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, P::Moved);
    EXPECT_NEAR(frame.touches[0].deltaPosition.x, 160, 1e-3);
    EXPECT_NEAR(frame.touches[0].deltaPosition.y, 40, 1e-3);
    EXPECT_FLOAT_EQ(frame.touches[0].deltaTime, 0.02f);
    frame = source.Collect(kFrame);
    EXPECT_EQ(frame.touches[0].phase, P::Stationary);
    EXPECT_EQ(frame.touches[0].deltaPosition, Vec2{});
    EXPECT_FLOAT_EQ(frame.touches[0].deltaTime, kFrame);
}

// A tap shorter than a frame is still seen down once, then lifted on the next frame.
TEST_F(SdlInputSourceTest, ATapWithinOneFrameBeginsThenEndsOnTheNextFrame) {
    Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{0, P::Began}}));
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{0, P::Ended}}));
    EXPECT_TRUE(source.Collect(kFrame).touches.empty());

    Button(SDL_MOUSEBUTTONDOWN, 10, 10);
    Button(SDL_MOUSEBUTTONUP, 10, 10);
    InputFrame frame = source.Collect(kFrame);
    EXPECT_TRUE(frame.mouse.primaryPressed && frame.mouse.primaryHeld && !frame.mouse.primaryReleased);
    frame = source.Collect(kFrame);
    EXPECT_TRUE(!frame.mouse.primaryPressed && !frame.mouse.primaryHeld && frame.mouse.primaryReleased);
}

// A slow frame may gather a press and the first moves of a drag: the press is seen where it
// happened, and the moves on the next frame, so that a drag starting on a card takes that card.
TEST_F(SdlInputSourceTest, APressIsSeenWhereItHappenedThoughMovesFollowedItInTheSameFrame) {
    Motion(700, 80);
    Button(SDL_MOUSEBUTTONDOWN, 700, 80);
    Motion(700, 140);
    Motion(705, 200);
    InputFrame frame = source.Collect(0.2f);
    EXPECT_TRUE(frame.mouse.primaryPressed && frame.mouse.primaryHeld);
    EXPECT_EQ(frame.mouse.position, (Vec2{700, 720}));
    frame = source.Collect(kFrame);
    EXPECT_TRUE(!frame.mouse.primaryPressed && frame.mouse.primaryHeld);
    EXPECT_EQ(frame.mouse.position, (Vec2{705, 600}));
    Button(SDL_MOUSEBUTTONUP, 705, 200);
    Motion(900, 300);
    frame = source.Collect(0.2f);
    EXPECT_TRUE(frame.mouse.primaryReleased && !frame.mouse.primaryHeld);
    EXPECT_EQ(frame.mouse.position, (Vec2{705, 600}));
    EXPECT_EQ(source.Collect(kFrame).mouse.position, (Vec2{900, 500}));

    Finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f);
    Finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f);
    Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f);
    frame = source.Collect(0.2f);
    ASSERT_EQ(Phases(frame), (std::vector<Seen>{{0, P::Began}}));
    EXPECT_EQ(frame.touches[0].position, (Vec2{400, 600}));
    frame = source.Collect(kFrame);
    ASSERT_EQ(Phases(frame), (std::vector<Seen>{{0, P::Moved}}));
    EXPECT_EQ(frame.touches[0].position, (Vec2{800, 400}));
    EXPECT_EQ(frame.touches[0].deltaPosition, (Vec2{400, -200}));
}

TEST_F(SdlInputSourceTest, FingersDownWhenThePhoneGoesToTheBackgroundAreCanceled) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);  // in the frame the finger came down: it is seen down first
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{0, P::Began}}));
    Finger(SDL_FINGERDOWN, 6, 0.2f, 0.2f);
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{0, P::Canceled}, {1, P::Began}}));
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);  // the lift of a canceled finger changes nothing
    EXPECT_EQ(Phases(source.Collect(kFrame)), (std::vector<Seen>{{1, P::Stationary}}));
}

// SDL makes mouse events out of touches (and touches out of the mouse); each pointer must reach
// the frame once, by its own path.
TEST_F(SdlInputSourceTest, PointerEventsSdlMakesUpFromTheOtherKindAreIgnored) {
    Motion(300, 200, SDL_TOUCH_MOUSEID);
    Button(SDL_MOUSEBUTTONDOWN, 300, 200, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    InputFrame frame = source.Collect(kFrame);
    EXPECT_FALSE(frame.mouse.present);
    EXPECT_FALSE(frame.mouse.primaryHeld);
    EXPECT_TRUE(frame.touches.empty());

    Motion(100, 50);
    Button(SDL_MOUSEBUTTONDOWN, 100, 50);
    frame = source.Collect(kFrame);
    EXPECT_TRUE(frame.mouse.present);
    EXPECT_TRUE(frame.mouse.primaryPressed && frame.mouse.primaryHeld);
    EXPECT_EQ(frame.mouse.position, (Vec2{100, 750}));
    Button(SDL_MOUSEBUTTONUP, 100, 50, SDL_TOUCH_MOUSEID);
    EXPECT_TRUE(source.Collect(kFrame).mouse.primaryHeld);
}

TEST_F(SdlInputSourceTest, TextKeysWheelAndClosingTheWindow) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "d\xC3\xA9");
    Push(text);
    KeyDown(SDL_SCANCODE_AC_BACK);
    KeyDown(SDL_SCANCODE_ESCAPE);
    KeyDown(SDL_SCANCODE_ESCAPE, true);  // held: not a second press
    KeyDown(SDL_SCANCODE_BACKSPACE);
    KeyDown(SDL_SCANCODE_BACKSPACE, true);  // held: erases on
    KeyDown(SDL_SCANCODE_A);
    KeyDown(SDL_SCANCODE_Z);  // a z alone is typed text, no key
    KeyDown(SDL_SCANCODE_Z, false, KMOD_RCTRL);
    KeyDown(SDL_SCANCODE_Z, true, KMOD_LCTRL);  // held: one undo is enough
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const InputFrame frame = source.Collect(kFrame);
    EXPECT_EQ(frame.text, "d\xC3\xA9");
    EXPECT_EQ(frame.keys, (std::vector<Key>{Key::Back, Key::Escape, Key::Backspace, Key::Backspace, Key::Undo}));
    EXPECT_FLOAT_EQ(frame.mouse.wheel, -1.5f);
    EXPECT_TRUE(frame.quitRequested);
    const InputFrame next = source.Collect(kFrame);
    EXPECT_TRUE(next.keys.empty() && next.text.empty() && !next.quitRequested);
    EXPECT_EQ(next.mouse.wheel, 0);
}

}  // namespace
}  // namespace felt
