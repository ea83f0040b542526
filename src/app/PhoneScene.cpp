#include "app/PhoneScene.h"

#include "audio/AudioManager.h"
#include "commands/BroadcastReceiver.h"
#include "commands/CommandCode.h"
#include "commands/CommandReceiver.h"
#include "commands/LocalPlayerRelay.h"
#include "history/HistoryManager.h"
#include "input/TouchManager.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/input/PhoneInput.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

PhoneScene::PhoneScene(PhoneOptions options)
    : device_(options.audio ? std::move(options.audio) : std::make_unique<SilentAudioDevice>()),
      scene_(std::make_unique<Scene>()) {
    manager_ = &scene_->Emplace<SceneManager>(*scene_);
    scene_->Provide<TableContext>(*manager_);
    input_ = &scene_->Emplace<PhoneInput>();
    scene_->AddStep(StepPhase::InputCollect,
                    [input = input_](const FrameTime& frame) { input->Collect(frame.deltaTime); });
    touch_ = &scene_->Emplace<TouchManager>();
    scene_->Emplace<HistoryManager>(*scene_);
    session_ = &scene_->Emplace<NetworkSession>(scene_->GetWorld(), Hand::kTemplateName, options.limits);
    scene_->Provide<AudioDevice>(*device_);
    audio_ = &scene_->Emplace<AudioManager>(*device_, options.seed);
    audio_->AddStepTo(*scene_);
    RegisterTemplates();
    RegisterNetworkSteps();
    RegisterCommandChannel();
}

PhoneScene::~PhoneScene() { session_->Stop(); }

void PhoneScene::RegisterTemplates() {
    Scene& scene = *scene_;
    World& world = scene.GetWorld();
    world.RegisterTemplate(Board::kTemplateName, [&scene] { return std::make_unique<Board>(scene); });
    world.RegisterTemplate(Deck::kTemplateName, [&scene] { return std::make_unique<Deck>(scene); });
    world.RegisterTemplate(Card::kTemplateName, [&scene] { return std::make_unique<Card>(scene); });
    world.RegisterTemplate(Hand::kTemplateName, [&scene] { return std::make_unique<Hand>(scene); });
}

void PhoneScene::RegisterCommandChannel() {
    Scene& scene = *scene_;
    auto& commands = scene.Emplace<CommandReceiver>(scene);
    auto& broadcasts = scene.Emplace<BroadcastReceiver>(scene);
    session_->onCommand = [&commands](ConnectionId sender, NetworkObject& player, std::uint32_t code, Reader& args) {
        commands.HandleCommand(sender, player.GetNetId(), CommandCode(code), args);
    };
    session_->onBroadcast = [&broadcasts](NetworkObject&, std::uint32_t code, Reader& args) {
        broadcasts.HandleBroadcast(BroadcastCode(code), args);
    };
    auto& relay = scene.Emplace<LocalPlayerRelay>(scene);
    scene.Provide<HandListener>(relay);
    scene.AddStep(StepPhase::TableObjects, [&relay](const FrameTime& frame) { relay.Step(frame); });
    scene.Emplace<CustomNetworkManager>(scene, *session_);
}

void PhoneScene::RegisterNetworkSteps() {
    NetworkSession& session = *session_;
    scene_->AddStep(StepPhase::NetworkReceive, [&session](const FrameTime&) { session.Poll(); });
    scene_->AddStep(StepPhase::NetworkSend, [&session](const FrameTime& frame) {
        session.AdvanceTime(frame.deltaTime);
        session.Flush();
    });
}

}  // namespace felt
