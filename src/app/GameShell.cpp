/*
 * Builds a phone's shell in its scene: services, preferences, menus, lobby pages, loading cover
 * and game lifecycle, joined by callbacks and raw pointers. The parts are made in dependency
 * order, because later ones fetch earlier ones from the scene and dereference the result without a
 * check. Objects that need each other are both made first and linked afterwards. Per-frame work is
 * not run here but registered as scene steps, whose lambdas hold references to the objects in the
 * scene. The language in the scene's registry is shared by the menus, the log lines and the
 * advertisements.
 */
#include "app/GameShell.h"

#include "app/PhoneScene.h"
#include "audio/AudioManager.h"
#include "lifecycle/GameOverManager.h"
#include "menus/AboutPage.h"
#include "menus/AddressJoin.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuPages.h"
#include "menus/NewGameMenu.h"
#include "menus/PlayMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/TutorialMenu.h"
#include "menus/UIManager.h"
#include "panels/LogsManager.h"
#include "panels/PlayerBoardCanvas.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScreenDensity.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/RecordedLinks.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/SystemLinkOpener.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "session/DeviceToken.h"
#include "session/Reconnector.h"
#include "session/SeatGrace.h"
#include "session/SessionDiscoveryTransport.h"
#include "services/AdManager.h"
#include "services/GamesServiceManager.h"
#include "ui/FilePreferences.h"
#include "ui/MemoryPreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
// Felt's own advertisements speak the phone's language, as the menus do.
void SayAds(HouseAdService& ads, const std::string& language) {
    ads.SetTexts({Wordings::TranslationOrEnglish(Wordings::HOUSE_AD_BANNER, language),
                  Wordings::TranslationOrEnglish(Wordings::HOUSE_AD_TEXT, language)});
}

// Needs the SceneManager in the scene already, and must run before the menus are built, since they
// take the GamesServiceManager by reference and later use the HouseAdService. Each service is also
// provided under its interface, so it can be asked for without naming the implementation.
void InstallServices(Scene& scene, CanvasSet& canvases, const ShellOptions& options) {
    auto& games = scene.Emplace<LocalGamesService>();
    games.failSignIn = options.failSignIn;
    scene.Provide<GamesService>(games);
    auto& ads = scene.Emplace<HouseAdService>(canvases);
    ads.failToLoad = options.failAds;
    // Sets the first texts in the current language; later changes reach the advertisements through
    // the settings' updateMenuTexts.
    SayAds(ads, scene.Get<SceneManager>()->languageSelection);
    scene.Provide<AdService>(ads);
    auto& account = scene.Emplace<GamesServiceManager>(games);
    auto& adManager = scene.Emplace<AdManager>(ads);
    scene.Provide<BannerPosition>(adManager);
    // The language is read when a line is shown, not when the callback is made, so a log line
    // follows a language change made in between.
    account.displayLog = [&scene](std::string_view wording) {
        const SceneManager& registry = *scene.Get<SceneManager>();
        LogsManager::DisplayLogInGame(scene,
                                      Wordings::TranslationOrEnglish(wording, registry.languageSelection));
    };
    scene.AddStep(StepPhase::SceneManager, [&account, &adManager](const FrameTime&) {
        account.Step();
        adManager.Step();
    });
}

StoredPreferences& InstallPreferences(Scene& scene, const ShellOptions& options) {
    // The two branches yield unrelated reference types, so one is cast to the base to give the
    // conditional a common type. Both then stay references to the object in the scene, with no
    // copy made. An empty path means preferences held in memory.
    StoredPreferences& preferences = options.preferencesFile.empty()
                                         ? static_cast<StoredPreferences&>(scene.Emplace<MemoryPreferences>())
                                         : scene.Emplace<FilePreferences>(options.preferencesFile);
    // The lobby looks the preferences up by this base type, so it works the same with either
    // implementation.
    scene.Provide<StoredPreferences>(preferences);
    return preferences;
}

// Shown windows hand links to the system; every other phone only records them.
LinkOpener& InstallLinks(Scene& scene, const ShellOptions& options) {
    LinkOpener& links = options.openLinks ? static_cast<LinkOpener&>(scene.Emplace<SystemLinkOpener>())
                                          : scene.Emplace<RecordedLinks>();
    scene.Provide<LinkOpener>(links);
    return links;
}

void InstallMenus(Scene& scene, CanvasSet& canvases, StoredPreferences& preferences, const ShellOptions& options) {
    SceneManager& registry = *scene.Get<SceneManager>();
    AudioManager* audio = scene.Get<AudioManager>();
    auto& menus = scene.Emplace<UIManager>(registry, canvases, preferences);
    auto& tutorial = scene.Emplace<TutorialMenu>(registry, audio);
    menus.tutorialMenu = &tutorial;
    auto& settings = scene.Emplace<SettingsMenu>(registry, menus, *scene.Get<GamesServiceManager>(), preferences,
                                                 InstallLinks(scene, options), audio);
    // Copies the callback as it is now, so InstallServices must have set it before; a later change
    // to the account's callback would not reach the settings.
    settings.displayLog = scene.Get<GamesServiceManager>()->displayLog;
    auto& pages = scene.Emplace<MenuPages>(canvases, menus, tutorial, settings, registry, preferences, audio);
    // This callback is wrapped, not replaced, once the lifecycle exists: Install keeps a copy and
    // calls it first.
    settings.updateMenuTexts = [&pages, &registry, ads = scene.Get<HouseAdService>()] {
        pages.UpdateLanguage();
        pages.UpdateStyle();
        SayAds(*ads, registry.languageSelection);
    };
    pages.mainMenu = &scene.Emplace<MainMenu>(menus, preferences, audio);
    pages.mainMenu->aboutPage = &scene.Emplace<AboutPage>(registry, *scene.Get<GamesServiceManager>(),
                                                          options.preferencesFile.string(), audio);
    // The frame is fitted before the menus step, and the pages are aligned after it, so they line
    // up with where the menus stand in this frame. Without a camera the menus still step, but
    // nothing is fitted or aligned.
    scene.AddStep(StepPhase::Menus, [&scene, &menus, &pages](const FrameTime& frame) {
        const Camera* camera = scene.Get<Camera>();
        // Upright, the menus keep clear of a banner's band (the banner with a little room) at either end.
        constexpr float kBannerBandDp = 60;
        // The density is looked up each frame and may be absent; a default ScreenDensity then
        // converts the 60 dp band to pixels.
        const ScreenDensity* density = scene.Get<ScreenDensity>();
        if (camera != nullptr) menus.FitFrame(*camera, (density ? *density : ScreenDensity{}).Pixels(kBannerBandDp));
        menus.Step(frame.deltaTime);
        if (camera != nullptr) pages.Align(*camera, density ? *density : ScreenDensity{});
    });
}
// The lobby's pages and the discovery they search and advertise with. A phone advertises only
// while it hosts: once its room is gone, requests get no answer.
void InstallLobby(PhoneScene& phone, const ShellOptions& options) {
    Scene& scene = phone.GetScene();
    SceneManager& registry = *scene.Get<SceneManager>();
    UIManager& menus = *scene.Get<UIManager>();
    AudioManager* audio = scene.Get<AudioManager>();
    auto& discovery = scene.Emplace<CustomNetworkDiscovery>(options.discovery);
    discovery.transport = &scene.Emplace<SessionDiscoveryTransport>(phone.Session());
    // A phone that lost its room looks for it where it may have moved.
    if (auto* reconnector = scene.Get<Reconnector>()) {
        // Losing the room while a search is already running leaves that search as it is instead of
        // starting it again.
        reconnector->lookForRoom = [&discovery] {
            if (!discovery.IsSearching()) discovery.StartSearching();
        };
        // Added to the list of listeners, so the reconnector hears of rooms found by any search,
        // not just the one it asked for.
        discovery.OnServerFound.push_back(
            [reconnector](const DiscoveryResponse& room) { reconnector->Consider(room); });
    }
    auto& deckBuilder = scene.Emplace<DeckBuilderMenu>(registry, menus, audio);
    auto& newGame = scene.Emplace<NewGameMenu>(scene, registry, menus, audio);
    auto& play = scene.Emplace<PlayMenu>(scene, registry, menus, audio);
    auto& byAddress = scene.Emplace<AddressJoin>(scene, registry, play, *scene.Get<StoredPreferences>(),
                                                 options.discovery.handshake);
    play.addressJoin = &byAddress;
    if (!options.joinLink.empty()) byAddress.JoinWhenReady(options.joinLink);
    // Watching applies only together with a link: watchLink set with an empty joinLink leaves
    // watchNext false.
    play.watchNext = options.watchLink && !options.joinLink.empty();
    // A phone that asks about the room over TCP is told what discovery would tell it.
    phone.Session().describeRoom = [&discovery] { return discovery.Describe(); };
    // The search rests once the join page is left: in a game, or on any other page.
    scene.AddStep(StepPhase::NetworkReceive, [&discovery, &phone, &play](const FrameTime& frame) {
        // Both stops come before discovery steps, so a phone that has ceased to host does not
        // advertise for one more step.
        if (discovery.IsAdvertising() && !phone.Session().IsHost()) discovery.StopAdvertising();
        if (discovery.IsSearching() && !play.SearchWanted()) discovery.StopSearching();
        discovery.Step(frame);
    });
    scene.AddStep(StepPhase::NetworkReceive, [&byAddress](const FrameTime& frame) { byAddress.Step(frame.deltaTime); });
    newGame.playMenu = &play;
    newGame.networkDiscovery = &discovery;
    newGame.deckBuilderMenu = &deckBuilder;
    play.newGameMenu = &newGame;
    menus.updateDeckPreview = [&deckBuilder] { deckBuilder.UpdateDeckPreview(); };
    scene.Get<MenuPages>()->lobby = {&play, &newGame, &deckBuilder, &discovery, &byAddress};
}

// Kept apart from InstallLobby because the lifecycle is made only after the lobby's pages. Until
// this has run, the pages' hostGame and joinGame do not lead to the lifecycle.
void ConnectLobby(Scene& scene, GameLifecycle& lifecycle) {
    scene.Get<NewGameMenu>()->hostGame = [&lifecycle](std::shared_ptr<DeckBuilder> deck, int playerLimit,
                                                      const std::string& code) {
        return lifecycle.HostGame(std::move(deck), playerLimit, code);
    };
    scene.Get<PlayMenu>()->joinGame = [&lifecycle](const std::string& host, std::uint16_t port,
                                                   std::shared_ptr<DeckBuilder> deck, const std::string& code) {
        lifecycle.JoinGame(host, port, std::move(deck), code);
    };
}
}  // namespace

// Expects the phone's scene to hold a CanvasSet and the SceneManager already. The returned
// lifecycle is the scene's object, so the reference is good only as long as the scene keeps it.
GameLifecycle& GameShell::Install(PhoneScene& phone, const ShellOptions& options) {
    Scene& scene = phone.GetScene();
    CanvasSet& canvases = *scene.Get<CanvasSet>();
    // A camera the scene already has is kept; one is added only when there is none.
    if (scene.Get<Camera>() == nullptr) scene.Emplace<Camera>();
    StoredPreferences& preferences = InstallPreferences(scene, options);
    // A phone on its preferences file rejoins its seat after a restart with the token it had;
    // without one it keeps the token it was built with, for the run.
    if (!options.preferencesFile.empty()) phone.Session().SetDeviceToken(DeviceToken::Recall(preferences));
    NetworkSession& session = phone.Session();
    // An explicit option wins over the preferences, and the session's own limit is the fallback
    // handed to Recall. The argument of value_or is evaluated either way, so Recall runs even when
    // the option is set.
    session.SetSeatGrace(options.seatGrace.value_or(SeatGrace::Recall(preferences, session.Limits().seatGrace)));
    InstallServices(scene, canvases, options);
    InstallMenus(scene, canvases, preferences, options);
    InstallLobby(phone, options);
    // Made before the game-over manager and the lifecycle, which both take this same cover by
    // reference.
    auto& cover = scene.Emplace<LoadingCover>(canvases);
    scene.Emplace<GameOverManager>(canvases, scene.Get<AudioManager>(), *scene.Get<AdManager>(), cover);
    auto& lifecycle = scene.Emplace<GameLifecycle>(scene, preferences, options.room, cover);
    scene.Provide<SharePopup>(lifecycle);
    // The board's canvas is enabled while a game is loaded.
    if (Canvas* board = canvases.Find(PlayerBoardCanvas::kName)) board->SetEnabled(false);
    ConnectLobby(scene, lifecycle);
    scene.AddStep(StepPhase::SceneManager,
                  [&lifecycle](const FrameTime& frame) { lifecycle.Step(frame.deltaTime); });
    lifecycle.keeping = options.keeping;
    if (auto* play = scene.Get<PlayMenu>()) play->resumeGame = [&lifecycle] { lifecycle.ResumeGame(); };
    // The offer of a saved room is worded in the language of the moment too.
    auto* settings = scene.Get<SettingsMenu>();
    // The old callback is copied into the capture before the assignment replaces it, so the new
    // one calls the old and not itself. The menus are reworded first, then the offer.
    settings->updateMenuTexts = [texts = settings->updateMenuTexts, &lifecycle] {
        if (texts) texts();
        lifecycle.OfferSavedRoom();
    };
    // Comes last, once the callbacks, the step and the keeping option are set, so that whatever
    // starting sets off finds them in place.
    lifecycle.Start();
    return lifecycle;
}

}  // namespace felt
