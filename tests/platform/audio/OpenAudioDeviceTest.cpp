// The phone's sound device is SDL_mixer where a driver opens and the silent device elsewhere, and
// the game gets a working device on any machine.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "SoundFolder.h"
#include "platform/audio/OpenAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"

namespace felt {
namespace {

TEST(OpenAudioDeviceTest, PicksTheMixerWhenADriverOpensAndSilenceOtherwise) {
    struct Case {
        const char* driver;
        bool mixer;
    };
    for (const Case c : {Case{"dummy", true}, Case{"no_such_driver", false}}) {
        SCOPED_TRACE(c.driver);
        test::ScopedAudioDriver driver{std::string(c.driver)};
        std::vector<std::string> lines;
        const auto device = OpenAudioDevice(std::filesystem::temp_directory_path(),
                                            [&](const std::string& l) { lines.push_back(l); });
        ASSERT_TRUE(device);
        EXPECT_EQ(dynamic_cast<SdlAudioDevice*>(device.get()) != nullptr, c.mixer);
        EXPECT_EQ(dynamic_cast<SilentAudioDevice*>(device.get()) != nullptr, !c.mixer);
        EXPECT_EQ(lines.size(), c.mixer ? 0u : 1u);
    }
}

// Whatever this machine has (a sound card, or none as on the build machines), the game gets a
// device that loads and plays.
TEST(OpenAudioDeviceTest, TheMachinesOwnDriverGivesAWorkingDevice) {
    test::ScopedAudioDriver driver{std::nullopt};
    test::SoundFolder folder{test::CurrentTestName()};
    folder.WriteTone("click", 0.1);
    const auto device =
        OpenAudioDevice(folder.Root(), [](const std::string& line) { std::cout << line << "\n"; });
    ASSERT_TRUE(device);
    const auto clip = device->LoadClip("click");
    ASSERT_TRUE(clip);
    device->Play(device->AddSource(*clip));
    std::cout << "device: " << (dynamic_cast<SdlAudioDevice*>(device.get()) ? "SDL_mixer" : "silent") << "\n";
}

}  // namespace
}  // namespace felt
