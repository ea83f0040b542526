/*
 * Builds a phone's scene by making its parts in order of dependency and hanging their steps on the
 * phases of the frame, so that afterwards the scene's own Step drives them. The parts meet through
 * the scene: some are handed references, others are looked up by type or under an interface set
 * with Provide. What the session receives goes to the command, broadcast and bulk callbacks; what
 * it has to send leaves in the NetworkSend phase, with the deck transfer stepped behind it. The
 * constructor does all the wiring, StartTableInput later switches the fingers on, and the
 * destructor closes the table before it stops the session.
 */
#include "app/PhoneScene.h"

#include <ctime>
#include <map>
#include <mutex>

#include "app/HandEvents.h"
#include "audio/AudioManager.h"
#include "catalogue/OwnDeckStore.h"
#include "commands/BroadcastReceiver.h"
#include "commands/CommandCode.h"
#include "commands/CommandReceiver.h"
#include "commands/DiceTray.h"
#include "feedback/ResetConfirmation.h"
#include "commands/LocalPlayerRelay.h"
#include "history/HistoryManager.h"
#include "history/HistoryRecord.h"
#include "feedback/AddCard.h"
#include "feedback/BlurManager.h"
#include "feedback/DeckMenu.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "input/ActionManager.h"
#include "input/FingerChecker.h"
#include "input/PlayerBoardFace.h"
#include "input/ScreenCovers.h"
#include "input/TouchManager.h"
#include "input/WatcherCamera.h"
#include "lifecycle/GameLifecycle.h"
#include "panels/HistorySaveButton.h"
#include "panels/LogsManager.h"
#include "panels/UndoChip.h"
#include "panels/MessageStripCanvas.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardCanvas.h"
#include "panels/SitDownButton.h"
#include "panels/TableToolsPanel.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/input/PhoneInput.h"
#include "platform/net/NetworkSession.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextShaper.h"
#include "registry/SceneManager.h"
#include "session/ConnectionMarks.h"
#include "session/DeckTransfer.h"
#include "session/DeviceToken.h"
#include "session/Reconnector.h"
#include "panels/DeckProgressCover.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "panels/ReconnectingCover.h"
#include "session/CustomNetworkManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

// The options are taken by value so that the audio device can be moved out of them. The raw
// pointer members point into the scene, which owns what they name, and are filled in by the body
// and by RegisterDeckTransfer.
PhoneScene::PhoneScene(PhoneOptions options)
    : shown_(options.shown),
      device_(options.audio ? std::move(options.audio) : std::make_unique<SilentAudioDevice>()),
      scene_(std::make_unique<Scene>()),
      decks_(options.decks ? std::move(options.decks) : std::make_shared<OwnDeckStore>(OwnDeckStore::FromEnvironment())) {
    manager_ = &scene_->Emplace<SceneManager>(*scene_);
    scene_->Provide<TableContext>(*manager_);
    input_ = &scene_->Emplace<PhoneInput>();
    // Captures the pointer itself and not `this`, so the step depends only on an object the scene
    // owns.
    scene_->AddStep(StepPhase::InputCollect,
                    [input = input_](const FrameTime& frame) { input->Collect(frame.deltaTime); });
    touch_ = &scene_->Emplace<TouchManager>(*scene_);
    manager_->firstFingerIsShort = [touch = touch_] { return FingerChecker::IsShort(touch->FirstFinger()); };
    auto& history = scene_->Emplace<HistoryManager>(*scene_);
    // The record stamps entries with the wall clock: the one clock the game's record reads.
    auto& record = scene_->Emplace<HistoryRecord>([] { return std::time(nullptr); });
    history.onEntryFiled = [&record](const std::string& entry) { record.Filed(entry); };
    // The hand template is given by name only; its factory joins the world later, in
    // RegisterTemplates.
    session_ = &scene_->Emplace<NetworkSession>(scene_->GetWorld(), Hand::kTemplateName, options.limits);
    session_->SetDeviceToken(options.deviceToken.empty() ? DeviceToken::Make() : options.deviceToken);
    scene_->Provide<AudioDevice>(*device_);
    audio_ = &scene_->Emplace<AudioManager>(*device_, options.seed);
    audio_->AddStepTo(*scene_);
    // The order of these calls matters. RegisterDeckTransfer follows RegisterNetworkSteps because
    // both add a NetworkSend step and the transfer's must come second. RegisterPanels dereferences
    // the LocalPlayerRelay made by RegisterCommandChannel and the CanvasSet made by
    // RegisterInterface, so it comes after both.
    RegisterTemplates();
    RegisterNetworkSteps();
    RegisterDeckTransfer();
    RegisterCommandChannel();
    RegisterInterface();
    RegisterPanels();
    RegisterTableInput();
}

void PhoneScene::RegisterInterface() {
    // Fonts load on the first text laid out, so a phone that never shows text reads none.
    auto& shaper = scene_->Emplace<TextShaper>(Resources::DefaultRoot());
    auto& canvases = scene_->Emplace<CanvasSet>(&shaper);
    auto& events = scene_->Emplace<EventSystem>(canvases);
    // The canvases and the event system exist either way, since the panels are built on them; a
    // phone that is not shown just never steps the events.
    if (shown_) events.AddStepTo(*scene_);
}

// The in-game panels over the table, and the message strip over everything.
void PhoneScene::RegisterPanels() {
    Scene& scene = *scene_;
    CanvasSet& canvases = *scene.Get<CanvasSet>();
    auto& board = scene.Emplace<PlayerBoard>(scene, PlayerBoardCanvas::Build(canvases, scene, manager_->cardSelection));
    // Found again under this interface by the blur's cues, which ask it whether the history is
    // showing.
    scene.Provide<PlayerBoardFace>(board);
    scene.Provide<HandListener>(scene.Emplace<HandEvents>(board, *scene.Get<LocalPlayerRelay>()));
    auto& tools = scene.Emplace<TableToolsPanel>(scene, TableToolsCanvas::Build(canvases));
    // Looks the quit button up at every call, because its canvas may be absent or switched off at
    // one moment and there at the next.
    tools.keepClearOf = [&canvases]() -> std::optional<UiRect> {
        const Canvas* game = canvases.Find(GameLifecycle::kGameCanvas);
        const RectTransform* quit = game != nullptr ? game->Root().Find(GameLifecycle::kQuitButton) : nullptr;
        // `quit` is null whenever `game` is, so testing it first is what allows `game` to be
        // dereferenced in the rest of the condition.
        if (quit == nullptr || !game->IsEnabled() || !quit->ActiveInHierarchy()) return std::nullopt;
        const UiRect rect = quit->Rect();
        const float scale = game->ScaleFactor();
        // Goes from the canvas's own units to scaled ones: at a scale factor of 2, a button at
        // (10, 20) sized 100 x 40 gives (20, 40) sized 200 x 80.
        return UiRect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    };
    auto& logs = scene.Emplace<LogsManager>(scene, MessageStripCanvas::Build(canvases, manager_->cardSelection));
    auto& cover = scene.Emplace<ReconnectingCover>(scene, canvases, manager_->cardSelection);
    auto& undo = scene.Emplace<UndoChip>(scene, canvases, manager_->cardSelection);
    auto& save = scene.Emplace<HistorySaveButton>(scene, board);
    auto& progress = scene.Emplace<DeckProgressCover>(scene, canvases, manager_->cardSelection);
    auto& sitDown = scene.Emplace<SitDownButton>(scene, canvases, manager_->cardSelection);
    // Leaves only after every panel is made and provided, so lookups such as PlayerBoardFace
    // succeed on a headless phone too.
    if (!shown_) return;
    board.AddStepTo(scene);
    tools.AddStepTo(scene);
    logs.AddStepTo(scene);
    cover.AddStepTo(scene);
    undo.AddStepTo(scene);
    save.AddStepTo(scene);
    progress.AddStepTo(scene);
    sitDown.AddStepTo(scene);
}

void PhoneScene::UseAssets(const std::filesystem::path& assets) {
    scene_->Get<TextShaper>()->SetAssets(assets);
}

// The body runs while the whole scene is alive: the keeper closes the room before the session is
// stopped. Members then go in reverse order of declaration, the scene before the audio device it
// was given.
PhoneScene::~PhoneScene() {
    // A room not closed on purpose (the window closed, the program ends) is kept as it stands.
    scene_->Get<TableKeeper>()->Close();
    session_->Stop();
}

// A table never needs more than one board, one deck, the largest deck's cards and a hand per
// player, so a host that spawns more is refused (and a phone that receives more leaves).
void PhoneScene::RegisterTemplates() {
    constexpr std::size_t kMaxPlayers = 16;
    Scene& scene = *scene_;
    World& world = scene.GetWorld();
    // Capturing `scene` by reference binds to the Scene object and not to this function's local
    // name, so the factories, like the steps added elsewhere in this way, may run long after the
    // function has returned.
    world.RegisterTemplate(Board::kTemplateName, [&scene] { return std::make_unique<Board>(scene); }, 1);
    world.RegisterTemplate(Deck::kTemplateName, [&scene] { return std::make_unique<Deck>(scene); }, 1);
    world.RegisterTemplate(Card::kTemplateName, [&scene] { return std::make_unique<Card>(scene); },
                           std::size_t(Constants::MAX_DECK_SIZE));
    // With the limit at 16, the sixteenth hand is still accepted and a seventeenth is refused.
    world.RegisterTemplate(Hand::kTemplateName, [&scene] { return std::make_unique<Hand>(scene); }, kMaxPlayers);
}

void PhoneScene::RegisterTableInput() {
    Scene& scene = *scene_;
    scene.Emplace<ScreenCovers>();
    scene.Emplace<ActionManager>(scene);
    auto& shadow = scene.Emplace<Shadow>(scene);
    auto& target = scene.Emplace<Target>(scene);
    auto& indicator = scene.Emplace<AddCard>(scene);
    auto& blur = scene.Emplace<BlurManager>(scene, TableBlurCues());
    scene.Provide<TableBlur>(blur);
    scene.Emplace<DeckMenu>(scene);
    auto& confirmation = scene.Emplace<ResetConfirmation>(scene);
    // Added before the test of shown_, so it runs on a headless phone as well, as do the touch and
    // watcher steps below.
    scene.AddStep(StepPhase::Blur, [&confirmation](const FrameTime&) { confirmation.Step(); });
    TouchManager& touch = *touch_;
    scene.AddStep(StepPhase::TouchInput, [&touch](const FrameTime& frame) { touch.Step(frame); });
    auto& watcher = scene.Emplace<WatcherCamera>(scene);
    scene.AddStep(StepPhase::TableObjects, [&watcher](const FrameTime& frame) { watcher.Step(frame); });
    // Shadow, target, indicator and blur are made above even when nobody sees them:
    // StartTableInput dereferences the Target without asking whether the phone is shown.
    if (!shown_) return;
    // One step for all four fixes their order within the phase, with the blur last.
    scene.AddStep(StepPhase::Blur, [&shadow, &target, &indicator, &blur](const FrameTime& frame) {
        shadow.Step(frame);
        target.Step(frame);
        indicator.Step(frame);
        blur.Step(frame);
    });
}

// The blur sits below the popups, the player board and the finger tracking; it hears of them here.
BlurCues PhoneScene::TableBlurCues() {
    Scene& scene = *scene_;
    BlurCues cues;
    // Asked anew at each call, and a part that is absent counts as covering nothing. That lets the
    // cues be handed out without depending on when the board or the covers were made.
    cues.tableIsCovered = [&scene] {
        const PlayerBoardFace* board = scene.Get<PlayerBoardFace>();
        const ScreenCovers* covers = scene.Get<ScreenCovers>();
        return (board != nullptr && board->HistoryIsShowing()) || (covers != nullptr && covers->AnyPopupShown());
    };
    cues.fingerIsDown = [touch = touch_] { return touch->GetFingerCount() > 0; };
    return cues;
}

// The language is read at this call, so the registry's languageSelection has to be set before it.
void PhoneScene::StartTableInput() {
    Scene& scene = *scene_;
    scene.Get<Target>()->InitColor();
    scene.Get<DeckMenu>()->InitializeText(manager_->languageSelection);
    touch_->enabled = true;
}

void PhoneScene::RegisterCommandChannel() {
    Scene& scene = *scene_;
    auto& commands = scene.Emplace<CommandReceiver>(scene);
    auto& broadcasts = scene.Emplace<BroadcastReceiver>(scene);
    // The receiver gets both the connection that sent the command and the net id of the player
    // object it came in on, so it can tell the two apart.
    session_->onCommand = [&commands](ConnectionId sender, NetworkObject& player, std::uint32_t code, Reader& args) {
        commands.HandleCommand(sender, player.GetNetId(), CommandCode(code), args);
    };
    // The object a broadcast arrives on is dropped; only the code and the arguments are passed on.
    session_->onBroadcast = [&broadcasts](NetworkObject&, std::uint32_t code, Reader& args) {
        broadcasts.HandleBroadcast(BroadcastCode(code), args);
    };
    auto& dice = scene.Emplace<DiceTray>();
    scene.AddStep(StepPhase::TableObjects, [&dice](const FrameTime& frame) { dice.Step(frame.deltaTime); });
    // Made here although RegisterPanels is what needs it, as the HandEvents listener there takes
    // it by reference.
    auto& relay = scene.Emplace<LocalPlayerRelay>(scene);
    scene.AddStep(StepPhase::TableObjects, [&relay](const FrameTime& frame) { relay.Step(frame); });
    scene.Emplace<CustomNetworkManager>(scene, *session_);
    auto& reconnector = scene.Emplace<Reconnector>(scene, *session_);
    scene.AddStep(StepPhase::SceneManager, [&reconnector](const FrameTime& frame) { reconnector.Step(frame); });
    // The destructor looks the keeper up and dereferences it unchecked, so it has to be made on
    // every phone, shown or not.
    auto& keeper = scene.Emplace<TableKeeper>(scene, *session_);
    scene.AddStep(StepPhase::Keeping, [&keeper](const FrameTime& frame) { keeper.Step(frame); });
    auto& handOver = scene.Emplace<TableHandOver>(scene, *session_);
    // Is given the scene and not the LogsManager, which RegisterPanels makes only later.
    handOver.onFailed = [&scene](const std::string& line) { LogsManager::DisplayLogInGame(scene, line); };
    scene.AddStep(StepPhase::Keeping, [&handOver](const FrameTime& frame) { handOver.Step(frame); });
    auto& marks = scene.Emplace<ConnectionMarks>(scene, *session_);
    scene.AddStep(StepPhase::SceneManager, [&marks](const FrameTime& frame) { marks.Step(frame); });
}

void PhoneScene::FindOwnDeckPicturesIn(Resources& resources) const {
    // A deck found stays where it is for the run; while one is on its way the disk is not asked
    // in every frame. Preloading asks from several threads.
    struct Found {
        // Held for the whole lookup, disk access included: a second thread asking for the same
        // deck waits, then finds the folder in the map instead of searching again.
        std::mutex mutex;
        std::map<std::string, std::filesystem::path> folders;
    };
    // The finder keeps a plain pointer to the transfer, which lives in this phone's scene, so
    // `resources` may ask it only while the phone exists. The cache sits behind a shared pointer
    // because a mutex cannot be copied with the lambda.
    resources.SetFolderFinder(
        std::string(OwnDeck::kPictureFolder),
        [decks = decks_, transfer = transfer_, found = std::make_shared<Found>()](
            const std::string& hash) -> std::optional<std::filesystem::path> {
            std::lock_guard lock(found->mutex);
            // Comes before the look at the transfer's state, so a deck already found keeps its
            // pictures while another one is being received.
            if (const auto it = found->folders.find(hash); it != found->folders.end()) return it->second;
            const DeckTransfer::State state = transfer->GetState();
            // In these states nothing is remembered. A deck asked for during Receiving gets no
            // folder now; once the state has moved on, the next request goes to the store and, if
            // the folder is there, keeps it.
            if (state == DeckTransfer::State::Asked || state == DeckTransfer::State::Receiving ||
                state == DeckTransfer::State::Refused)
                return std::nullopt;
            std::optional<std::filesystem::path> folder = decks->FolderOf(hash);
            // Only hits are stored. A remembered miss would hide a deck that arrives later in the
            // run.
            if (folder) found->folders.emplace(hash, *folder);
            return folder;
        });
}

void PhoneScene::RegisterDeckTransfer() {
    DeckTransfer& transfer = scene_->Emplace<DeckTransfer>(*scene_, *session_, decks_);
    // Null until this point; FindOwnDeckPicturesIn and Transfer() rely on it being set by the time
    // the constructor ends.
    transfer_ = &transfer;
    session_->onBulk = [&transfer](ConnectionId from, Reader& bytes) { transfer.OnBulk(from, bytes); };
    // After the frame's table messages have been sent, so that they never wait behind its parts.
    scene_->AddStep(StepPhase::NetworkSend, [&transfer](const FrameTime& frame) { transfer.Step(frame); });
}

void PhoneScene::RegisterNetworkSteps() {
    NetworkSession& session = *session_;
    scene_->AddStep(StepPhase::NetworkReceive, [&session](const FrameTime&) { session.Poll(); });
    scene_->AddStep(StepPhase::NetworkSend, [&session](const FrameTime& frame) {
        // The session's clock moves before the flush, so at 60 frames a second Flush already
        // counts this frame's 1/60 s.
        session.AdvanceTime(frame.deltaTime);
        session.Flush();
    });
}

}  // namespace felt
