// The committed finger scripts do on the demo table what their comments say: the drag shows each
// kind of feedback at its picture, the deck-menu script leaves the menu open over a table out of
// focus, and the touch script's jittered tap flips a card, its pan moves the camera and its
// double tap brings it back, on screens of two densities.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/TableDemo.h"
#include "feedback/AddCard.h"
#include "feedback/BlurManager.h"
#include "feedback/DeckMenu.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "input/FingerTarget.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Hand.h"

namespace felt {
namespace {

// Plays a committed script on the demo's host; `shot` runs at each of its pictures.
void Play(TableDemo& demo, const std::string& name, const std::function<void(const std::string&)>& shot) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScriptParser::Load(std::string(FELT_INPUTS_DIR) + "/" + name, script, error)) << error;
    ScriptedInputSource source(script, 800);
    demo.Host().Input().SetSource(&source);
    for (ScriptRequest r = source.Next(); r != ScriptRequest::Done; r = source.Next()) {
        if (r == ScriptRequest::Frame) demo.Step(InputScript::kFrameTime);
        if (r == ScriptRequest::Shot) shot(source.ShotFile());
    }
    demo.Host().Input().SetSource(nullptr);
}

std::uint32_t Highlighted(Scene& scene) {
    for (const PlayerBoardElement* entry : scene.Get<PlayerBoard>()->displayedPlayers)
        if (entry->highlighted) return entry->playerId;
    return 0;
}

TEST(FingerScriptsTest, TheDragShowsEachFeedbackAtItsPicture) {
    TableDemo demo(1600, 800);
    demo.Play();
    Scene& scene = demo.Host().GetScene();
    const Shadow& shadow = *scene.Get<Shadow>();
    const Target& target = *scene.Get<Target>();
    const AddCard& indicator = *scene.Get<AddCard>();
    const std::uint32_t guest = demo.Guest().Manager().LocalHand()->GetNetId();
    int shots = 0;
    Play(demo, "drag.txt", [&](const std::string& file) {
        SCOPED_TRACE(file);
        ++shots;
        const auto named = [&](const char* part) { return file.find(part) != std::string::npos; };
        // The carried card never leaves the finger; only over the board does it lie full size.
        EXPECT_TRUE(shadow.IsShown());
        EXPECT_EQ(shadow.OverMark(), named("refused") ? 0.0f : 1.0f);
        if (named("target-on")) {
            EXPECT_TRUE(target.IsShown());
        } else if (named("hand-indicator")) {
            EXPECT_TRUE(indicator.IsShown());
        } else if (named("name-highlighted")) {
            EXPECT_EQ(Highlighted(scene), guest);
        } else if (named("refused")) {
            EXPECT_TRUE(shadow.collisionDetected);
            EXPECT_EQ(shadow.carried.color, Constants::COLISION_COLOR);
        }
    });
    EXPECT_EQ(shots, 5);
    // Mid-drag at the end: the carried card over a board card, the outline still on the hand card.
    EXPECT_TRUE(shadow.IsShown());
    EXPECT_EQ(shadow.OverMark(), 0.0f);
    EXPECT_EQ(shadow.carried.color, Constants::NO_COLISION_COLOR);
    EXPECT_TRUE(target.IsShown());
    EXPECT_FALSE(indicator.IsShown());
}

TEST(FingerScriptsTest, TheDeckMenuScriptOpensTheMenuOverATableOutOfFocus) {
    TableDemo demo(1600, 800);
    demo.Play();
    Play(demo, "deck-menu.txt", [](const std::string&) {});
    Scene& scene = demo.Host().GetScene();
    EXPECT_TRUE(scene.Get<DeckMenu>()->open);
    EXPECT_EQ(scene.Get<BlurManager>()->blurState, Constants::BlurState::BlurAllButDeck);
}

TEST(FingerScriptsTest, TheTouchScriptFlipsWithAShakyTapPansAndComesBackAtAnyDensity) {
    for (const float dpi : {160.0f, 480.0f}) {
        SCOPED_TRACE(dpi);
        TableDemo demo(1600, 800);
        demo.HostView().FitScreen(1600, 800, dpi);
        demo.Play();
        Scene& scene = demo.Host().GetScene();
        // The script counts from the top left, the table from the bottom left.
        const auto under = FingerTarget::Resolve(scene, {630, 800 - 470});
        ASSERT_TRUE(under && under->kind == "card");
        const Card& ace = *demo.Host().Manager().FindCard(under->id);
        const bool showedBack = ace.IsFacingVerso();
        const Hand& own = *demo.Host().Manager().LocalHand();
        const Vec3 home = own.transform.localPosition;
        int shots = 0;
        Play(demo, "touch.txt", [&](const std::string& file) {
            SCOPED_TRACE(file);
            ++shots;
            if (file.find("flipped") != std::string::npos) {
                EXPECT_NE(ace.IsFacingVerso(), showedBack);
            } else {
                EXPECT_NE(own.transform.localPosition, home);
            }
        });
        EXPECT_EQ(shots, 2);
        EXPECT_EQ(own.transform.localPosition, home);
        EXPECT_FALSE(own.extended);
    }
}

}  // namespace
}  // namespace felt
