// The SDL_mixer device on SDL's dummy driver: it opens, loads WAV files by sound name with their
// length, plays each source on a channel of its own, and fails cleanly on what it cannot load or
// open.
#include <gtest/gtest.h>

#include "SoundFolder.h"
#include "platform/audio/SdlAudioDevice.h"

namespace felt {
namespace {

class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    test::ScopedAudioDriver driver{"dummy"};
    test::SoundFolder folder{test::CurrentTestName()};
};

TEST_F(SdlAudioDeviceTest, PlaysAWavFileByItsSoundName) {
    // Long enough to be still playing when asked, however slow the machine.
    folder.WriteTone("pick_1", 5);
    folder.WriteTone("put_1", 0.25, 22050);
    std::string error;
    const auto device = SdlAudioDevice::Open(folder.Root(), &error);
    ASSERT_TRUE(device) << error;

    const auto pick = device->LoadClip("pick_1");
    const auto put = device->LoadClip("put_1");
    ASSERT_TRUE(pick && put);
    EXPECT_EQ(device->LoadClip("pick_1"), pick);
    // The length holds whatever the file's own rate, once converted to the output's.
    EXPECT_NEAR(device->ClipLength(*pick), 5, 0.002);
    EXPECT_NEAR(device->ClipLength(*put), 0.25, 0.002);

    const auto source = device->AddSource(*pick);
    EXPECT_FALSE(device->IsPlaying(source));
    device->Play(source);
    EXPECT_TRUE(device->IsPlaying(source));
}

TEST_F(SdlAudioDeviceTest, EverySourceIsAChannelOfItsOwn) {
    folder.WriteTone("click", 5);
    folder.WriteTone("slide", 5);
    const auto device = SdlAudioDevice::Open(folder.Root());
    ASSERT_TRUE(device);
    const auto click = device->AddSource(*device->LoadClip("click"));
    const auto slide = device->AddSource(*device->LoadClip("slide"));
    ASSERT_NE(click, slide);

    device->Play(click);
    device->Play(slide);
    device->Play(click);  // starts again on its channel, leaving the other alone
    EXPECT_TRUE(device->IsPlaying(click));
    EXPECT_TRUE(device->IsPlaying(slide));
}

TEST_F(SdlAudioDeviceTest, AClipThatCannotBeReadIsNone) {
    folder.WriteFile("empty", "");
    folder.WriteFile("text", "this is no sound at all, only a sentence long enough to look like a header");
    folder.WriteFile("truncated", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
    const auto device = SdlAudioDevice::Open(folder.Root());
    ASSERT_TRUE(device);
    for (const char* name : {"missing", "empty", "text", "truncated"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(device->LoadClip(name).has_value());
    }
    // Handles it never gave out change nothing.
    EXPECT_EQ(device->ClipLength(3), 0);
    device->Play(5);
    EXPECT_FALSE(device->IsPlaying(5));
}

TEST_F(SdlAudioDeviceTest, OnlyOneDeviceIsOpenAtATime) {
    std::string error;
    auto first = SdlAudioDevice::Open(folder.Root());
    ASSERT_TRUE(first);
    EXPECT_FALSE(SdlAudioDevice::Open(folder.Root(), &error));
    EXPECT_FALSE(error.empty());
    first.reset();
    EXPECT_TRUE(SdlAudioDevice::Open(folder.Root()));
}

TEST(SdlAudioDeviceOpenTest, WithoutADriverToOpenItIsNull) {
    test::ScopedAudioDriver driver{"no_such_driver"};
    std::string error;
    EXPECT_FALSE(SdlAudioDevice::Open(std::filesystem::temp_directory_path(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace felt
