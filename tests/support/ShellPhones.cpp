/*
 * Runs several complete game shells in one process and steps them in turn, so that what one phone
 * does can be answered by the others. Every advance goes through Frame, whether asked for by Run,
 * RunUntil or Play, which is why a frozen phone stays still under each of them. Tap only writes
 * script text; nothing is pressed until that text is handed to Play.
 */
#include "support/ShellPhones.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Scene.h"
#include "support/ScriptedInput.h"

namespace felt::test {

ShellPhones::ShellPhones(std::vector<bool> adsFail) {
    for (bool fail : adsFail) {
        ShellOptions options;
        options.room.listenAddress = "127.0.0.1";
        options.room.port = 0;
        options.failAds = fail;
        // Rooms are looked for on loopback only; each host's discovery port is its own.
        options.discovery.port = 0;
        options.discovery.broadcastAddress = "127.255.255.255";
        options.discovery.requestInterval = 0.1f;
        phones_.push_back(std::make_unique<FeltApp>(kWidth, kHeight, nullptr, options));
    }
    // One flag for each phone built above: Frame reads frozen_ without a bounds check and relies
    // on the equal sizes.
    frozen_.assign(phones_.size(), false);
}

void ShellPhones::Freeze(std::size_t phone, bool frozen) { frozen_.at(phone) = frozen; }

void ShellPhones::Frame() {
    for (std::size_t i = 0; i < phones_.size(); ++i)
        if (!frozen_[i]) phones_[i]->Step(kFrameTime);
    // The loopback sockets get a moment between frames.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void ShellPhones::Run(float seconds) {
    // A part of a frame counts as a whole one: 0.04 s runs three frames, at t = 0, 1/60 and 2/60.
    for (float t = 0; t < seconds; t += kFrameTime) Frame();
}

bool ShellPhones::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Frame();
    }
    // Asked once more, so that a condition met by the last allowed frame still counts.
    return done();
}

void ShellPhones::Play(std::size_t phone, const std::string& script) {
    ScriptedInputOptions options;
    options.screenHeight = kHeight;
    options.frame = [this] { Frame(); };
    PlayInput(Phone(phone).Phone(), script, options);
}

std::string ShellPhones::Tap(std::size_t phone, const std::string& canvasName, const std::string& path) {
    const Canvas* canvas = Phone(phone).Phone().GetScene().Get<CanvasSet>()->Find(canvasName);
    EXPECT_NE(canvas, nullptr) << canvasName;
    if (canvas == nullptr) return "";
    const RectTransform* element = canvas->Root().Find(path);
    EXPECT_NE(element, nullptr) << canvasName << " " << path;
    if (element == nullptr) return "";
    const UiRect& rect = element->Rect();
    const Vec2 centre = canvas->CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    // The script counts y downwards and the screen point upwards, so a centre at y = 200 is
    // written as 600.
    return "down " + std::to_string(int(centre.x)) + " " + std::to_string(int(float(kHeight) - centre.y)) +
           "\nup\nwait 1\n";
}

}  // namespace felt::test
