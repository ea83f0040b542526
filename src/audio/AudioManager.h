// Plays the table's short sound effects by name on this phone: a card picked up and put down, the
// deck turned over, a shuffle, the hand sliding and the click of a button. A move pairs one of
// three pick sounds with one of three put sounds, drawn independently from the manager's own
// generator, and the put starts once the pick has played to its end; such sequences run across
// frames in Step and may overlap. While the anti-spam timer is positive, requests are dropped.
// Sounds heard on every phone reach here through the sound broadcast, which calls the same
// operations on each phone.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "audio/Sound.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/FrameTime.h"
#include "table/Constants.h"

namespace felt {

class Scene;

class AudioManager {
  public:
    static constexpr std::array<std::string_view, 11> SOUND_NAMES = {"click",  "slide",  "shuffle", "pick_1",
                                                                     "pick_2", "pick_3", "pick_4",  "put_1",
                                                                     "put_2",  "put_3",  "put_4"};

    // Gives each name of SOUND_NAMES whose clip `device` has a source of its own, in that order.
    // `seed` starts the generator of the move sounds, so that every phone draws its own.
    AudioManager(AudioDevice& device, std::uint32_t seed,
                 float antiSpamDelay = Constants::AUDIO_ANTI_SPAM_TIMER);

    // Runs Step in the audio phase of every frame of `scene`.
    void AddStepTo(Scene& scene);

    void PlayMoveCard();
    void PlayFlipDeck();
    void PlayShuffleDeck();
    void PlayClickSound();
    void PlaySlideCard();

    // Counts the anti-spam timer down and moves the running sequences on by the frame's time.
    void Step(const FrameTime& frame);

    const std::vector<Sound>& Sounds() const { return sounds_; }
    float AntiSpamTimer() const { return antiSpamTimer_; }

  private:
    struct Sequence {
        std::vector<std::string> names;
        std::size_t next = 0;
        float wait = 0;                // seconds before names[next] plays
        bool startedThisFrame = true;  // the frame's time had passed before it started
    };

    // Plays one named sound and returns its clip's length, or 0 when dropped or unknown.
    float Play(std::string_view name);
    // Plays `names` one after another, each once the one before has played to its end.
    void PlayMultiple(std::vector<std::string> names);
    // Plays the names that are due; false once the sequence has played its last name.
    bool Advance(Sequence& sequence);

    AudioDevice& device_;
    std::vector<Sound> sounds_;
    float antiSpamDelay_;
    float antiSpamTimer_ = 0;
    std::mt19937 random_;
    std::vector<Sequence> sequences_;
};

}  // namespace felt
