/*
 * Turns requests for table sounds into clips played on the audio device. Single sounds go straight
 * to Play; pairs become a Sequence that Advance works through, at once for the first name and from
 * Step for the rest. Both ways end in Play, where one timer guards all sounds together, so a click
 * can silence a slide that follows too soon.
 */
#include "audio/AudioManager.h"

#include <utility>

#include "platform/scene/Scene.h"

namespace felt {

AudioManager::AudioManager(AudioDevice& device, std::uint32_t seed, float antiSpamDelay)
    : device_(device), antiSpamDelay_(antiSpamDelay), random_(seed) {
    for (const std::string_view name : SOUND_NAMES) {
        const auto clip = device_.LoadClip(name);
        // A name without a clip is skipped here, and Play later answers it with 0.
        if (clip) sounds_.push_back(Sound{std::string(name), *clip, device_.AddSource(*clip)});
    }
}

void AudioManager::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Audio, [this](const FrameTime& frame) { Step(frame); });
}

void AudioManager::PlayMoveCard() {
    std::uniform_int_distribution<int> take(1, 3);
    const int pick = take(random_);
    const int put = take(random_);
    PlayMultiple({"pick_" + std::to_string(pick), "put_" + std::to_string(put)});
}

void AudioManager::PlayFlipDeck() {
    PlayMultiple({"pick_4", "put_4"});
}

void AudioManager::PlayShuffleDeck() {
    Play("shuffle");
}

void AudioManager::PlayClickSound() {
    Play("click");
}

void AudioManager::PlaySlideCard() {
    Play("slide");
}

void AudioManager::Step(const FrameTime& frame) {
    // Counted down before the sequences, so a delay that runs out in this frame no longer drops a
    // sound due in it.
    if (antiSpamTimer_ > 0) antiSpamTimer_ -= frame.deltaTime;
    std::erase_if(sequences_, [this, &frame](Sequence& sequence) {
        if (sequence.startedThisFrame) {
            sequence.startedThisFrame = false;
            return false;
        }
        sequence.wait -= frame.deltaTime;
        return !Advance(sequence);
    });
}

float AudioManager::Play(std::string_view name) {
    if (antiSpamTimer_ > 0) return 0;
    antiSpamTimer_ = antiSpamDelay_;
    for (const Sound& sound : sounds_) {
        if (sound.name == name) {
            device_.Play(sound.source);
            return device_.ClipLength(sound.clip);
        }
    }
    return 0;
}

void AudioManager::PlayMultiple(std::vector<std::string> names) {
    Sequence sequence{std::move(names)};
    // A sequence whose names were all dropped is already finished and is not kept.
    if (Advance(sequence)) sequences_.push_back(std::move(sequence));
}

bool AudioManager::Advance(Sequence& sequence) {
    // A name that plays nothing, or lasts no time, lets the next one start at once.
    while (sequence.wait <= 0) {
        // Reached only when the last clip's time has passed too, since its length was put into
        // wait.
        if (sequence.next == sequence.names.size()) return false;
        sequence.wait = Play(sequence.names[sequence.next++]);
    }
    return true;
}

}  // namespace felt
