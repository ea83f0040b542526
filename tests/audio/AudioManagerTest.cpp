// The sound player over a recording device: which sounds a request plays, through which source,
// in which frame, and which requests are dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/scene/Scene.h"

namespace felt {
namespace {

using Played = RecordingAudioDevice::Played;
using Lengths = std::map<std::string, float, std::less<>>;

// Giving each clip the same length lets a test work out when a second sound is due without knowing
// which pick or put was drawn.
Lengths AllSounds(float length) {
    Lengths lengths;
    for (const std::string_view name : AudioManager::SOUND_NAMES) lengths.emplace(std::string(name), length);
    return lengths;
}

// One phone's sound: frames are run in the game's order, requests first, then the audio step.
struct Phone {
    // The player is built on the device, and members are initialised in declaration order, so
    // device has to stay declared above audio. The fixed default seed makes runs repeatable, and
    // an antiSpamDelay of 0 lets each request through.
    explicit Phone(Lengths lengths, std::uint32_t seed = 7, float antiSpamDelay = 0)
        : device(std::move(lengths)), audio(device, seed, antiSpamDelay) {}

    // The device gets the frame number before anything can play, so sounds started by a request
    // and sounds started by the step are recorded under the same frame.
    void RunFrame(float deltaTime, const std::function<void()>& requests = {}) {
        device.SetFrame(frame);
        if (requests) requests();
        audio.Step(FrameTime{deltaTime, deltaTime, 0});
        ++frame;
    }
    void RunFrames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) RunFrame(deltaTime);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Played& played : device.Plays()) names.push_back(played.name);
        return names;
    }

    RecordingAudioDevice device;
    AudioManager audio;
    int frame = 0;
};

// Reads the last character as a digit, so "pick_3" gives 3. It means nothing for names such as
// "click", and the name must not be empty.
int Take(const std::string& name) {
    return name.back() - '0';
}

TEST(AudioManagerTest, EachNameHasOneSourceThatItsRequestsShare) {
    Phone phone(AllSounds(0));
    const std::vector<std::string> sourceClips = phone.device.SourceClips();
    ASSERT_EQ(sourceClips.size(), AudioManager::SOUND_NAMES.size());
    for (std::size_t i = 0; i < sourceClips.size(); ++i)
        EXPECT_EQ(sourceClips[i], AudioManager::SOUND_NAMES[i]);

    // The slide sits between two clicks, so plays 0 and 2 have to share a source while play 1 has
    // to come from another one.
    phone.RunFrame(0.02f, [&] {
        phone.audio.PlayClickSound();
        phone.audio.PlaySlideCard();
        phone.audio.PlayClickSound();
    });
    const std::vector<Played>& plays = phone.device.Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].source, plays[2].source);
    EXPECT_NE(plays[0].source, plays[1].source);
}

TEST(AudioManagerTest, EachOperationPlaysItsSounds) {
    struct Case {
        std::function<void(AudioManager&)> request;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {[](AudioManager& a) { a.PlayFlipDeck(); }, {"pick_4", "put_4"}},
        {[](AudioManager& a) { a.PlayShuffleDeck(); }, {"shuffle"}},
        {[](AudioManager& a) { a.PlayClickSound(); }, {"click"}},
        {[](AudioManager& a) { a.PlaySlideCard(); }, {"slide"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new Phone, so plays recorded for one operation can't show up in the
        // next.
        Phone phone(AllSounds(0.1f));
        phone.RunFrame(0.02f, [&] { c.request(phone.audio); });
        // Ten frames of 0.02 s cover 0.2 s, twice the clip length, which leaves time for the put
        // that follows the flip's pick.
        phone.RunFrames(10, 0.02f);
        EXPECT_EQ(phone.Names(), c.heard);
    }
}

TEST(AudioManagerTest, AMovePairsAPickWithAPutDrawnIndependentlyFromOneToThree) {
    for (const std::uint32_t seed : {1u, 2u, 12345u}) {
        SCOPED_TRACE(seed);
        // Clips of length zero let each put follow its pick within the same frame. The names then
        // alternate strictly, and the loop below can read them two at a time; with longer clips
        // the picks would all come before the puts.
        Phone phone(AllSounds(0), seed);
        constexpr int MOVES = 450;
        phone.RunFrame(0.02f, [&] {
            for (int i = 0; i < MOVES; ++i) phone.audio.PlayMoveCard();
        });
        const std::vector<std::string> names = phone.Names();
        ASSERT_EQ(names.size(), 2u * MOVES);
        std::map<std::pair<int, int>, int> pairs;
        for (std::size_t i = 0; i < names.size(); i += 2) {
            ASSERT_EQ(names[i].rfind("pick_", 0), 0u) << names[i];
            ASSERT_EQ(names[i + 1].rfind("put_", 0), 0u) << names[i + 1];
            ++pairs[{Take(names[i]), Take(names[i + 1])}];
        }
        // Every pick meets every put, about equally often (50 each expected): neither number
        // follows from the other, and 4 never comes up.
        ASSERT_EQ(pairs.size(), 9u);
        // Nine distinct pairs alone would not rule out a 4, so the range of each number is checked
        // too. The lower bound of 25 is half the expected 450 / 9 = 50, which leaves room for
        // chance.
        for (const auto& [pair, count] : pairs) {
            EXPECT_TRUE(pair.first >= 1 && pair.first <= 3 && pair.second >= 1 && pair.second <= 3);
            EXPECT_GT(count, 25) << pair.first << "," << pair.second;
        }
    }
}

// Returns the numbers of the puts as well as the picks, alternating in playing order: 40 moves
// give 80 numbers.
std::vector<int> PickTakes(std::uint32_t seed) {
    Phone phone(AllSounds(0), seed);
    phone.RunFrame(0.02f, [&] {
        for (int i = 0; i < 40; ++i) phone.audio.PlayMoveCard();
    });
    std::vector<int> takes;
    for (const std::string& name : phone.Names()) takes.push_back(Take(name));
    return takes;
}

TEST(AudioManagerTest, EachPhoneDrawsItsOwnNumbers) {
    // Two phones with equal seeds must agree on the whole list, so the draws may depend on nothing
    // but the seed.
    EXPECT_EQ(PickTakes(99), PickTakes(99));
    EXPECT_NE(PickTakes(99), PickTakes(100));
}

TEST(AudioManagerTest, TheSecondSoundStartsOnceTheFirstHasPlayedToItsEnd) {
    struct Case {
        float firstLength;
        std::vector<float> deltaTimes;  // the frames after the first sound's; the last one repeats
        int framesLater;                // when the second sound is heard
    };
    // framesLater is the number of frames whose summed time first reaches firstLength. For 0.3 s
    // at 0.125 s a frame, two frames give 0.25 and three give 0.375, hence 3. For the uneven row
    // the sums are 0.1, 0.15 and 0.35, and the third is the first to reach 0.25.
    const Case cases[] = {
        {0.25f, {0.125f}, 2},  // ends exactly on a frame
        {0.3f, {0.125f}, 3},   // ends between frames: heard on the frame after
        {0.1f, {0.5f}, 1},     // shorter than a frame
        {0.25f, {0.1f, 0.05f, 0.2f}, 3},
        {0, {0.125f}, 0},  // lasts no time: both in one frame
    };
    const std::function<void(AudioManager&)> sequences[] = {[](AudioManager& a) { a.PlayFlipDeck(); },
                                                            [](AudioManager& a) { a.PlayMoveCard(); }};
    for (const Case& c : cases) {
        for (const auto& request : sequences) {
            SCOPED_TRACE(c.firstLength);
            Phone phone(AllSounds(c.firstLength));
            // Three idle frames, 0 to 2, put the request in frame 3. That frame lasts 0.7 s,
            // longer than any firstLength in the table, so counting its time towards the first
            // sound would bring the second one forward and fail the test.
            phone.RunFrames(3, 0.125f);
            // The first frame's time passed before the request was made.
            phone.RunFrame(0.7f, [&] { request(phone.audio); });
            // The index is clamped to the last entry, so a short list of frame times keeps
            // repeating its final value until frame 20, long after the second sound is due.
            for (std::size_t i = 0; phone.frame < 20; ++i) {
                phone.RunFrame(c.deltaTimes[std::min(i, c.deltaTimes.size() - 1)]);
            }
            const std::vector<Played>& plays = phone.device.Plays();
            ASSERT_EQ(plays.size(), 2u);
            EXPECT_EQ(plays[0].frame, 3);
            EXPECT_EQ(plays[1].frame, 3 + c.framesLater);
        }
    }
}

TEST(AudioManagerTest, OverlappingSequencesKeepTheirOwnTiming) {
    // Both 0.25 and 0.125 are exact in binary, so a clip ends precisely two frames after it
    // starts: the move sounds in frames 0 and 2, the flip in frames 1 and 3.
    Phone phone(AllSounds(0.25f));
    phone.RunFrame(0.125f, [&] { phone.audio.PlayMoveCard(); });
    phone.RunFrame(0.125f, [&] { phone.audio.PlayFlipDeck(); });
    phone.RunFrames(6, 0.125f);
    const std::vector<Played>& plays = phone.device.Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].name.rfind("pick_", 0), 0u);
    EXPECT_EQ(plays[0].frame, 0);
    // The expected source is copied from the play itself, so this comparison checks only the name
    // and the frame.
    EXPECT_EQ(plays[1], (Played{"pick_4", plays[1].source, 1}));
    EXPECT_EQ(plays[2].name.rfind("put_", 0), 0u);
    EXPECT_EQ(plays[2].frame, 2);
    EXPECT_EQ(plays[3], (Played{"put_4", plays[3].source, 3}));
}

TEST(AudioManagerTest, RequestsWhileTheAntiSpamTimerRunsAreDropped) {
    struct Case {
        float antiSpamDelay;
        float flipLength;
        int framesBetween;  // between the click and the flip, at 0.125 s a frame
        std::vector<std::string> heard;
    };
    // With a 0.375 s delay, a flip two frames after the click comes at 0.25 s and is dropped,
    // while one three frames after comes at 0.375 s and is heard. That pick starts the timer
    // again: a put due 0.5 s later gets through, one due 0.125 s later does not.
    const Case cases[] = {
        {0, 0, 0, {"click", "pick_4", "put_4"}},  // the game's setting: nothing is ever dropped
        {0.375f, 0.5f, 0, {"click"}},             // the pick is dropped, so the put is tried at once
        {0.375f, 0.5f, 2, {"click"}},
        {0.375f, 0.5f, 3, {"click", "pick_4", "put_4"}},
        {0.375f, 0.125f, 3, {"click", "pick_4"}},  // the put comes while the pick's timer runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBetween);
        Phone phone(AllSounds(c.flipLength), 7, c.antiSpamDelay);
        phone.RunFrame(0.125f, [&] {
            phone.audio.PlayClickSound();
            // With no frames between, the flip follows the click in the same frame, so the click
            // has already started the timer.
            if (c.framesBetween == 0) phone.audio.PlayFlipDeck();
        });
        if (c.framesBetween > 0) {
            // The flip's own frame is the last of the count: for 3, frames 1 and 2 pass quietly
            // and the flip is requested in frame 3.
            phone.RunFrames(c.framesBetween - 1, 0.125f);
            phone.RunFrame(0.125f, [&] { phone.audio.PlayFlipDeck(); });
        }
        phone.RunFrames(10, 0.125f);
        EXPECT_EQ(phone.Names(), c.heard);
    }
}

TEST(AudioManagerTest, NamesWithoutAClipPlayNothing) {
    Lengths lengths = AllSounds(0.1f);
    lengths.erase("click");
    lengths.erase("put_2");
    Phone phone(std::move(lengths));
    // A name without a clip gets no entry among the sounds, so the two erased names leave the
    // count two short.
    EXPECT_EQ(phone.audio.Sounds().size(), AudioManager::SOUND_NAMES.size() - 2);

    phone.RunFrame(0.05f, [&] {
        phone.audio.PlayClickSound();
        for (int i = 0; i < 30; ++i) phone.audio.PlayMoveCard();
    });
    phone.RunFrames(10, 0.05f);
    const std::vector<std::string> names = phone.Names();
    std::set<std::string> heard(names.begin(), names.end());
    EXPECT_FALSE(heard.contains("click"));
    EXPECT_FALSE(heard.contains("put_2"));
    EXPECT_TRUE(heard.contains("put_1"));
    // Moves that draw the missing put_2 still play their pick, so all thirty picks are counted
    // even though some puts stay silent.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.starts_with("pick_"); }),
              30);
}

TEST(AudioManagerTest, RunsInTheScenesAudioPhase) {
    // The device is declared before the scene that holds the player, so it is destroyed after it.
    RecordingAudioDevice device(AllSounds(0.25f));
    Scene scene;
    AudioManager& audio = scene.Emplace<AudioManager>(device, 3u);
    audio.AddStepTo(scene);
    audio.PlayFlipDeck();
    // The time of this first step does not count towards the pick's 0.25 s. The second step brings
    // 0.125 s and the third completes it, which is when the put is heard.
    scene.Step(FrameTime{0.125f, 0.125f, 0.125});
    EXPECT_EQ(device.Plays().size(), 1u);
    scene.Step(FrameTime{0.125f, 0.125f, 0.25});
    EXPECT_EQ(device.Plays().size(), 1u);
    scene.Step(FrameTime{0.125f, 0.125f, 0.375});
    EXPECT_EQ(device.Plays().size(), 2u);
}

}  // namespace
}  // namespace felt
