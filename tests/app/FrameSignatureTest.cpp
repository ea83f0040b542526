// Whether a phone's frame needs drawing: its view's signature holds still while nothing on the
// screen changes, and moves with input, a replicated change, a running animation and a timer.
// Phones over real TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/PhoneView.h"
#include "commands/Commands.h"
#include "platform/scene/Camera.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "support/ScriptedInput.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {
namespace {

// A guest's view of a two-player table, and the frames whose picture changed.
class SeenTable {
  public:
    SeenTable() : guest_(room_.Join("Guest")), view_(guest_.GetScene()) {
        view_.FitScreen(1600, 800);
        EXPECT_TRUE(room_.Settle());
        // The panels glide in once the table is set.
        Frames(240);
    }

    // Frames of the whole room; how many of them changed the guest's picture.
    int Frames(int count) {
        int changed = 0;
        for (int i = 0; i < count; ++i) {
            room_.Frame();
            changed += Seen() ? 1 : 0;
        }
        return changed;
    }
    // True when the guest's picture differs from the one before.
    bool Seen() {
        const std::uint64_t now = view_.Signature();
        const bool changed = now != last_;
        last_ = now;
        return changed;
    }

    test::MultiPhoneHarness room_;
    PhoneScene& guest_;
    PhoneView view_;

  private:
    std::uint64_t last_ = 0;
};

TEST(FrameSignatureTest, ATableAtRestNeedsNoFrameUntilAReplicatedMoveWhoseGlideIsDrawnEachFrame) {
    SeenTable table;
    EXPECT_EQ(table.Frames(180), 0) << "three seconds of a still table";

    // The host lays the deck's top card on the board: it reaches the guest over the network
    // and glides there.
    PhoneScene& host = table.room_.Host();
    Commands commands = *Commands::GetCommands(host.GetScene());
    SceneManager& registry = host.Manager();
    const Card* top = registry.GetDeck()->GetTopCard();
    ASSERT_NE(top, nullptr);
    commands.CmdAddCardToBoard(top->GetNetId(), registry.GetBoard()->GetNetId(), {2, 1, 0});
    int changed = 0, run = 0, longest = 0;
    for (int i = 0; i < 240; ++i) {
        table.room_.Frame();
        run = table.Seen() ? run + 1 : 0;
        changed += run > 0 ? 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GT(changed, 0);
    EXPECT_GE(longest, 5) << "the glide changes the picture frame after frame";
    EXPECT_EQ(table.Frames(180), 0) << "and once it is over the table rests again";
}

// A tap on the deck opens its menu; a drag carries the deck's top card, drawn over the
// interface apart from the table, in every frame that it moves.
TEST(FrameSignatureTest, InputOnTheTableWakesItAndACarriedCardIsSeenMoving) {
    SeenTable table;
    table.guest_.StartTableInput();
    EXPECT_EQ(table.Frames(60), 0);
    const Vec3 deck = table.view_.MainCamera().WorldToScreenPoint(table.guest_.Manager().GetDeck()->transform.Position());
    const std::string at = std::to_string(int(deck.x)) + " " + std::to_string(800 - int(deck.y));
    std::vector<bool> seen;
    test::ScriptedInputOptions options;
    options.frame = [&] {
        table.room_.Frame();
        seen.push_back(table.Seen());
    };
    // The card is dropped on the board and glides to its place there.
    test::PlayInput(table.guest_, "down " + at + "\nglide 20 800 300\nglide 20 1200 400\nup\nwait 120\n", options);
    ASSERT_GE(seen.size(), 40u);
    EXPECT_GE(std::count(seen.begin() + 10, seen.begin() + 40, true), 28) << "the carried card moves frame after frame";
    EXPECT_EQ(table.Frames(120), 0);
    seen.clear();
    test::PlayInput(table.guest_, "down " + at + "\nup\nwait 30\n", options);
    EXPECT_GT(std::count(seen.begin(), seen.end(), true), 0) << "the tap";
}

TEST(FrameSignatureTest, AFocusedFieldsCaretBlinkIsATimerThatWakesItEveryHalfPeriod) {
    PhoneScene phone;
    PhoneView view(phone.GetScene());
    view.FitScreen(800, 600);
    CanvasSet& canvases = *phone.GetScene().Get<CanvasSet>();
    Canvas& canvas = canvases.Add("FieldCanvas", 0, {{800, 600}, 0});
    RectTransform& element = canvas.Root().AddChild("name");
    element.Place({0, 0}, {0, 0}, {0, 0}, {300, 100}, {200, 50});
    InputField& field = element.Add<InputField>();
    field.SetText("Ann");
    phone.GetScene().Get<EventSystem>()->SetSelected(&element);

    constexpr float dt = 1.0f / 60;
    std::uint64_t last = view.Signature();
    std::vector<int> changedAt;
    for (int frame = 1; frame <= 180; ++frame) {
        phone.Step({dt, dt, frame * dt});
        const std::uint64_t now = view.Signature();
        if (now != last) changedAt.push_back(frame);
        last = now;
    }
    ASSERT_TRUE(field.IsFocused());
    // Shown, hidden, shown...: one change each half second and none in between.
    ASSERT_GE(changedAt.size(), 5u);
    ASSERT_LE(changedAt.size(), 7u);
    for (std::size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 30, 1);
}

}  // namespace
}  // namespace felt
