// Assembles one phone: its scene with the scene registry, the finger tracking and gesture rules
// with their drag feedback, blur and deck menu, the templates of the table objects and the
// network session, stepped in the scene's frame order. The game, the
// tools and the multi-phone tests all build phones this way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>

#include "feedback/BlurCues.h"
#include "platform/audio/AudioDevice.h"
#include "platform/net/NetLimits.h"
#include "platform/scene/Scene.h"

namespace felt {

class AudioManager;
class DeckTransfer;
class OwnDeckStore;
class Resources;
class NetworkSession;
class PhoneInput;

// How to build a phone: tests pass a recording device and fixed seeds, the game the real ones.
struct PhoneOptions {
    NetLimits limits;
    std::unique_ptr<AudioDevice> audio;  // none: a silent device
    std::uint32_t seed = std::random_device{}();
    std::string deviceToken = {};  // empty: a new one for this phone (kept for the run)
    // False for a phone without a screen (headless): its interface and drag feedback are made,
    // as the game's parts look for them, but never stepped, since nobody would see them.
    bool shown = true;
    std::shared_ptr<const OwnDeckStore> decks = {};  // none: the folders the environment names
};
class SceneManager;
class TouchManager;

class PhoneScene {
public:
    explicit PhoneScene(PhoneOptions options = {});
    PhoneScene(const PhoneScene&) = delete;
    PhoneScene& operator=(const PhoneScene&) = delete;
    ~PhoneScene();

    Scene& GetScene() { return *scene_; }
    World& GetWorld() { return scene_->GetWorld(); }
    SceneManager& Manager() { return *manager_; }
    TouchManager& Touch() { return *touch_; }
    NetworkSession& Session() { return *session_; }
    AudioManager& Audio() { return *audio_; }
    AudioDevice& Device() { return *device_; }
    PhoneInput& Input() { return *input_; }
    DeckTransfer& Transfer() { return *transfer_; }
    const OwnDeckStore& Decks() const { return *decks_; }

    void Step(const FrameTime& frame) { scene_->Step(frame); }
    // Reads the interface's fonts from this assets folder (the one beside the program otherwise).
    void UseAssets(const std::filesystem::path& assets);
    // The own decks' pictures of `resources` are this phone's decks' and those it received.
    void FindOwnDeckPicturesIn(Resources& resources) const;
    // What loading a game does for the table's input: the target takes the player's colour, the
    // deck menu its language, and the fingers are tracked from the next frame.
    void StartTableInput();

private:
    void RegisterTemplates();
    void RegisterNetworkSteps();
    void RegisterDeckTransfer();
    void RegisterCommandChannel();
    void RegisterPanels();
    void RegisterInterface();
    void RegisterTableInput();
    BlurCues TableBlurCues();

    bool shown_;
    std::unique_ptr<AudioDevice> device_;  // outlives the scene, whose audio plays on it
    std::unique_ptr<Scene> scene_;
    SceneManager* manager_;
    TouchManager* touch_;
    NetworkSession* session_;
    AudioManager* audio_;
    PhoneInput* input_;
    std::shared_ptr<const OwnDeckStore> decks_;
    DeckTransfer* transfer_ = nullptr;
};

}  // namespace felt
