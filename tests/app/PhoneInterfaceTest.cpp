// A phone's interface through its own frame order: a script's taps and typing reach the controls
// of its canvases, and the pointers the controls take are marked for the finger tracking.
#include <gtest/gtest.h>

#include "app/PhoneScene.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/InputField.h"

namespace felt {
namespace {

TEST(PhoneInterfaceTest, ScriptedTapsAndTypingReachTheControlsAndTheirPointersAreTaken) {
    PhoneScene phone;
    Scene& scene = phone.GetScene();
    CanvasSet& canvases = *scene.Get<CanvasSet>();
    canvases.SetScreenSize(800, 600);
    Canvas& canvas = canvases.Add("MenuCanvas", 0, {{800, 600}, 0});
    int clicks = 0;
    RectTransform& ok = canvas.Root().AddChild("ok");
    ok.Place({0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 50});  // pixels 100..200 x 450..500 from the top
    ok.Add<Button>([&] { ++clicks; });
    RectTransform& name = canvas.Root().AddChild("name");
    name.Place({0, 0}, {0, 0}, {0, 0}, {300, 100}, {200, 50});
    InputField& field = name.Add<InputField>();
    field.characterLimit = 4;

    // Frames are checked after the interface phase and before the finger tracking would run.
    std::vector<bool> taken;
    scene.AddStep(StepPhase::SceneManager, [&](const FrameTime&) {
        for (const Touch& t : scene.Get<PhoneInput>()->Frame().touches) taken.push_back(t.takenByInterface);
    });

    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScriptParser::Parse("mode touch\n"
                                         "down 0 150 470\nwait 1\nup 0\nwait 1\n"      // a tap on the button
                                         "down 0 600 100\nwait 1\nup 0\nwait 1\n"      // a tap on nothing
                                         "down 0 350 470\nwait 1\nup 0\nwait 1\n"      // focus the field
                                         "text Zoé!?\nwait 1\n",
                                         script, error))
        << error;
    ScriptedInputSource source(script, 600);
    scene.Get<PhoneInput>()->SetSource(&source);
    double time = 0;
    ASSERT_TRUE(source.PlayToEnd(
        [&] {
            time += 1 / 60.0;
            phone.Step({1 / 60.0f, 1 / 60.0f, time});
        },
        [](const std::string&) { return true; }));

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field.Text(), "Zoé!");
    EXPECT_EQ(taken, (std::vector<bool>{true, true, false, false, true, true}));
}

}  // namespace
}  // namespace felt
