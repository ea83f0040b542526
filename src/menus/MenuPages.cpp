/*
 * Builds the menus' pages as canvases and keeps them fitted to the sprites they lie over. Build
 * makes the controls and records them in four lists: canvases, rectangles to align, labels to
 * translate and elements to move on an upright screen. Align, UpdateLanguage and UpdateStyle later
 * work from those lists without rebuilding anything. The handlers capture the pointers in lobby
 * and mainMenu during Build, so both must be set before it runs.
 */
#include "menus/MenuPages.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "menus/AboutPage.h"
#include "menus/AddressJoin.h"
#include "menus/DeckBuilderMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/NewGameMenu.h"
#include "menus/PlayMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/TutorialMenu.h"
#include "menus/UICard.h"
#include "menus/UIManager.h"
#include "menus/UIWindow.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScreenDensity.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "ui/StoredPreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
using MenuType = Constants::MenuType;
// The scaler a canvas is created with, and the one PageScaler falls back on when the window has no
// width on the screen.
const CanvasScaler kScaler{{1600, 800}, 0.5f};
// A resting window is this many canvas units wide on every screen (its width on a 1600 by 800 one).
constexpr float kWindowUnits = UIWindow::kSize.x * 1600 / 24;
// The window pictures' title band is the top 92 of their 540 pixels (of 1260 upright); pages fill the rest.
constexpr float kBelowTitle = 1 - 92.0f / 540;
// The same 92 pixels are a smaller share of the taller picture, so a page reaches about 0.927 of
// the window's height upright and about 0.830 on a wide screen.
constexpr float kBelowUprightTitle = 1 - 92.0f / 1260;

// The smallest body text of the pages, in canvas units, and the least height it is drawn at.
constexpr float kBodyUnits = 22;
// Applied on upright screens only; PageScaler turns it into pixels through the screen's density.
constexpr float kBodyMillimetres = 2.2f;
// The fewest canvas units an upright window is wide: on a yet denser screen its text is smaller
// rather than its page too narrow for its words.
constexpr float kFewestUprightWindowUnits = 560;

// The window's lower left corner at rest, in the windows' frame and not in the world; Align passes
// it through MenuFrame before projecting it.
Vec3 WindowMin(Vec2 size = UIWindow::kSize) { return Constants::VISIBLE_UI_WINDOW_POSITION - Vec3{size.x / 2, size.y / 2, 0}; }
Vec3 WindowMax(Vec2 size = UIWindow::kSize) { return Constants::VISIBLE_UI_WINDOW_POSITION + Vec3{size.x / 2, size.y / 2, 0}; }

// The title band of a main-menu tab resting at height y: the top 1.8 units of its card.
Vec3 TabMin(float y) { return {Constants::VISIBLE_UI_CARD_POSITION.x - UICard::kSize.x / 2, y + UICard::kSize.y / 2 - 1.8f, 0}; }
// Bands of tabs 1.8 apart meet exactly: the lower edge for y = 0 is the upper edge for y = -1.8,
// so neighbouring buttons neither overlap nor leave a gap.
Vec3 TabMax(float y) { return {Constants::VISIBLE_UI_CARD_POSITION.x + UICard::kSize.x / 2, y + UICard::kSize.y / 2, 0}; }
}  // namespace

MenuPages::MenuPages(CanvasSet& canvases, UIManager& uIManager, TutorialMenu& tutorialMenu,
                     SettingsMenu& settingsMenu, SceneManager& sceneManager, StoredPreferences& preferences,
                     AudioManager* audioManager)
    : canvases_(canvases),
      uIManager_(uIManager),
      tutorialMenu_(tutorialMenu),
      settingsMenu_(settingsMenu),
      sceneManager_(sceneManager),
      preferences_(preferences),
      audioManager_(audioManager) {}

// The language is read when the returned function is called, not here, which is what lets
// UpdateLanguage translate a label again. Only the view is captured, so the characters behind the
// wording must outlive the label.
MenuPages::Wording MenuPages::Say(std::string_view wording) {
    return [this, wording] {
        return Wordings::TranslationOrEnglish(wording, sceneManager_.languageSelection);
    };
}

// Makes a button whose text follows the language. The wording is called once for the first text
// and then moved into labels_, in that order, since a moved function can no longer be asked.
Button& MenuPages::Labelled(RectTransform& page, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                            Wording label, std::function<void()> onClick, float fontSize) {
    Button& button = MenuWidgets::LabelButton(page, name, anchorMin, anchorMax, label(), std::move(onClick), fontSize);
    // Relies on the button's first child carrying its Text.
    labels_.push_back({button.Owner().Child(0).Get<Text>(), std::move(label)});
    return button;
}

void MenuPages::Caption(RectTransform& page, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                        Wording text) {
    Text& caption = MenuWidgets::Label(page, name, anchorMin, anchorMax, text(), MenuWidgets::Style(24));
    labels_.push_back({&caption, std::move(text)});
}

// Writes through pointers to the Text elements recorded since the last Build, so those elements
// must still exist.
void MenuPages::UpdateLanguage() {
    for (const Label& label : labels_) label.text->text = label.say();
}

// A card selection that does not parse as a style leaves the labels' ink as it is.
void MenuPages::UpdateStyle() {
    const auto style = Constants::Parse<Constants::UIStyle>(sceneManager_.cardSelection);
    if (!style) return;
    for (Canvas* canvas : pageCanvases_) MenuWidgets::InkLabels(canvas->Root(), *style);
}

// The plain way to a page, click sound included, for buttons that have no menu object to handle
// them.
void MenuPages::Open(MenuType menu, int page) {
    if (audioManager_ != nullptr) audioManager_->PlayClickSound();
    uIManager_.UpdateMenuType(menu, page);
}

// Makes a page's window and the area inside it, and returns that area, so the anchors callers give
// are fractions of the part below the title. A canvas of that name is reused if there is one.
RectTransform& MenuPages::AddPage(const std::string& canvasName) {
    Canvas& canvas = canvases_.Find(canvasName) ? *canvases_.Find(canvasName) : canvases_.Add(canvasName, kSortOrder, kScaler);
    canvas.SetEnabled(false);
    // Keeps a reused canvas from being listed twice.
    if (std::find(pageCanvases_.begin(), pageCanvases_.end(), &canvas) == pageCanvases_.end())
        pageCanvases_.push_back(&canvas);
    RectTransform& window = canvas.Root().AddChild("Window");
    // These corners are only a start: the last flag marks a whole window, whose corners Align
    // works out again for the screen's shape.
    placed_.push_back({&window, false, WindowMin(), WindowMax(), true});
    // The page's own area, below the window's title.
    RectTransform& page = window.AddChild("Page");
    page.Place({0, 0}, {1, kBelowTitle}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Upright the title takes a smaller share of the height, so the page's upper anchor moves up.
    reflows_.push_back({&page, {0, 0}, {1, kBelowTitle}, {0, 0}, {1, kBelowUprightTitle}});
    return page;
}

// A given handler replaces the default entirely, so menu and toPage then have no effect and the
// click sound of Open is not played from here.
void MenuPages::BackButton(RectTransform& page, MenuType menu, int toPage, std::function<void()> onClick) {
    if (!onClick) onClick = [this, menu, toPage] { Open(menu, toPage); };
    Labelled(page, "BackButton", {0.04f, MenuWidgets::kFootBottom}, {0.30f, MenuWidgets::kFootTop},
             Say(Wordings::BACK), std::move(onClick));
}

// The lists are emptied first because the Build methods below only append to them. UpdateStyle
// comes last, as it inks labels that must already exist.
void MenuPages::Build() {
    placed_.clear();
    pageCanvases_.clear();
    labels_.clear();
    reflows_.clear();
    // Forgets the last layout, so that the next Align sets the anchors of the new elements even if
    // the screen's shape has not changed.
    laidOutUpright_.reset();
    BuildMainMenu();
    BuildPlayPages();
    BuildSettingsPages();
    BuildTutorial();
    UpdateStyle();
}

void MenuPages::BuildMainMenu() {
    RectTransform& page = AddPage("MainMenuCanvas");
    Text& version = MenuWidgets::Label(page, "VersionLabel", {0.05f, MenuWidgets::kFootBottom},
                                       {0.95f, 0.20f}, "", MenuWidgets::Style(24, TextAnchor::MiddleRight));
    if (mainMenu == nullptr) return;
    mainMenu->versionLabel = &version;
    // Start skips a null label, so the label has to be handed over first.
    mainMenu->Start();
    if (mainMenu->aboutPage != nullptr) mainMenu->aboutPage->Build(page);
    // The tabs themselves are the buttons: their title bands in the column.
    RectTransform& root = canvases_.Find("MainMenuCanvas")->Root();
    // Heights at which the tabs rest in the column, in the tabs' own units. The step is 1.8, with
    // the place at -5.4 left without a button.
    const struct {
        const char* name;
        float y;
        void (MainMenu::*click)();
    } tabs[] = {{"PlayButton", 0, &MainMenu::OnClickPlayButton},
                {"SettingsButton", -1.8f, &MainMenu::OnClickSettingsButton},
                {"TutorialButton", -3.6f, &MainMenu::OnClickTutorialButton},
                {"FeltButton", -7.2f, &MainMenu::OnClickFeltButton}};
    for (const auto& tab : tabs) {
        // Added to the canvas root and not to the page, because the tabs lie outside the window
        // and get their own rectangles in Align.
        RectTransform& button = root.AddChild(tab.name);
        button.Add<Button>([menu = mainMenu, click = tab.click] { (menu->*click)(); });
        placed_.push_back({&button, true, TabMin(tab.y), TabMax(tab.y), false});
    }
}

// Page 1 of the play menu leads to the new room on page 2 and the join list on page 4; the deck is
// page 3. With no PlayMenu the buttons open those pages directly, so navigation still works.
void MenuPages::BuildPlayPages() {
    RectTransform& choose = AddPage("PlayMenuCanvas");
    PlayMenu* play = lobby.playMenu;
    Labelled(choose, "NewGameButton", {0.2f, 0.55f}, {0.8f, 0.8f}, Say(Wordings::NEW_GAME), [this, play] {
        if (play != nullptr) return play->OnClickNewGameButton();
        Open(MenuType::play_menu, 2);
    });
    Labelled(choose, "JoinGameButton", {0.2f, 0.25f}, {0.8f, 0.5f}, Say(Wordings::JOIN_A_GAME),
             [this, play] {
                 if (play != nullptr) return play->OnClickJoinGameButton();
                 Open(MenuType::play_menu, 4);
             });
    // An empty Click makes BackButton fall back to opening the main menu itself.
    BackButton(choose, MenuType::main_menu, 0, play ? [play] { play->OnClickBackButtonFromPage1(); } : Click{});
    // Its label names the saved room; it shows only while there is one (PlayMenu::OfferResume).
    Button& resume = MenuWidgets::LabelButton(choose, "ResumeButton", {0.34f, MenuWidgets::kFootBottom},
                                              {0.96f, MenuWidgets::kFootTop}, "", [play] {
                                                  if (play != nullptr) play->OnClickResumeButton();
                                              }, 18);
    // The button is made without Labelled, so UpdateLanguage never overwrites the text it is given
    // later.
    resume.Owner().SetActive(false);
    if (play != nullptr) play->resumeButton = &resume;
    BuildNewGamePages();
    BuildJoinPage();
}

void MenuPages::BuildNewGamePages() {
    NewGameMenu* newGame = lobby.newGameMenu;
    DeckBuilderMenu* deckBuilder = lobby.deckBuilderMenu;
    RectTransform& namePage = AddPage("NewGameMenuCanvas");
    if (newGame != nullptr) newGame->Build(namePage);
    // Over the name field and the player limit, which the window picture does not name.
    Caption(namePage, "RoomNameCaption", {0.2f, 0.81f}, {0.8f, MenuWidgets::kTop}, Say(Wordings::ROOM_NAME));
    // The two captions share one row, split around the middle: 0.06 to 0.48 for players and 0.52
    // to 0.94 for watchers.
    Caption(namePage, "PlayerLimitCaption", {0.06f, 0.47f}, {0.48f, 0.59f}, Say(Wordings::PLAYERS));
    Caption(namePage, "WatchersCaption", {0.52f, 0.47f}, {0.94f, 0.59f}, Say(Wordings::WATCHERS));
    Labelled(namePage, "ContinueButton", {0.66f, MenuWidgets::kFootBottom}, {0.96f, MenuWidgets::kFootTop},
             Say(Wordings::CONTINUE), [this, newGame] {
                 if (newGame != nullptr) return newGame->OnClickContinueButton();
                 Open(MenuType::play_menu, 3);
             });
    BackButton(namePage, MenuType::play_menu, 1, newGame ? [newGame] { newGame->OnClickBackButton(); } : Click{});

    RectTransform& deck = AddPage("DeckBuilderMenuCanvas");
    if (deckBuilder != nullptr) deckBuilder->Build(deck);
    // Upright, the preview, its arrows and the description in a row along the top, the list
    // across the page below them.
    constexpr float kUnderRow = 0.72f;
    // These look elements up by name, so they must follow the deck builder's Build. Without a deck
    // builder nothing is found and nothing is recorded.
    Reflows(deck, "DeckPreview", {0.04f, kUnderRow}, {0.22f, MenuWidgets::kTop});
    Reflows(deck, "PrevDeckButton", {0.24f, kUnderRow}, {0.36f, MenuWidgets::kTop});
    Reflows(deck, "NextDeckButton", {0.38f, kUnderRow}, {0.50f, MenuWidgets::kTop});
    Reflows(deck, "DeckDescriptionPlate", {0.52f, kUnderRow}, {0.96f, MenuWidgets::kTop});
    // Both anchors stand at the same height, 0.70, so the list stretches across the page only and
    // its height stays its own.
    Reflows(deck, "CardsList", {0.04f, kUnderRow - 0.02f}, {0.96f, kUnderRow - 0.02f});
    const Wording start = Say(Wordings::START);
    Button& startButton = Labelled(
        deck, "StartButton", {0.66f, MenuWidgets::kFootBottom}, {0.96f, MenuWidgets::kFootTop},
        [start] { return "<b>" + start() + "</b>"; },
        [newGame] {
            if (newGame != nullptr) newGame->OnClickStartNewGameButton();
        });
    if (newGame != nullptr) newGame->startNewGameButtonText = startButton.Owner().Child(0).Get<Text>();
    BackButton(deck, MenuType::play_menu, 2,
               deckBuilder ? [deckBuilder] { deckBuilder->OnClickBackButton(); } : Click{});
}

void MenuPages::BuildJoinPage() {
    RectTransform& join = AddPage("JoinGameMenuCanvas");
    PlayMenu* play = lobby.playMenu;
    // The list needs both the play menu and the discovery; with either missing, the page still
    // gets its refresh and back buttons.
    if (play != nullptr && lobby.discovery != nullptr) play->Build(join, *lobby.discovery);
    // The button a player presses when the list stays empty: it also reminds them of the network.
    Labelled(join, "RefreshButton", {0.66f, MenuWidgets::kFootBottom}, {0.96f, MenuWidgets::kFootTop},
             Say(Wordings::REFRESH), [play] {
                 if (play != nullptr) play->OnClickRefreshButtonWithTip();
             });
    BackButton(join, MenuType::play_menu, 1, play ? [play] { play->OnClickBackButtonFromPage4(); } : Click{});
    AddressJoin* byAddress = lobby.addressJoin;
    // Without an AddressJoin the foot keeps only the back and refresh buttons, with the middle
    // from 0.34 to 0.62 empty.
    if (byAddress == nullptr) return;
    Labelled(join, "JoinByAddressButton", {0.34f, MenuWidgets::kFootBottom}, {0.62f, MenuWidgets::kFootTop},
             Say(Wordings::JOIN_BY_ADDRESS), [this, byAddress] {
                 if (audioManager_ != nullptr) audioManager_->PlayClickSound();
                 byAddress->OnClickJoinByAddressButton();
             }, 22);
    // Upright, the three foot buttons would not hold their words: this one takes a row above.
    Reflows(join, "JoinByAddressButton", {0.04f, MenuWidgets::kFootTop + 0.03f}, {0.96f, MenuWidgets::kFootTop + 0.15f});
    RectTransform& panel = byAddress->Build(join);
    // Placed in the panel AddressJoin returns, so these anchors are fractions of that panel and
    // not of the page.
    Labelled(panel, "JoinButton", {0.3f, 0.63f}, {0.7f, 0.77f}, Say(Wordings::JOIN), [this, byAddress] {
        if (audioManager_ != nullptr) audioManager_->PlayClickSound();
        byAddress->OnClickJoinButton();
    });
}

void MenuPages::BuildSettingsPages() {
    RectTransform& choose = AddPage("SettingsMenuCanvas");
    RectTransform& player = AddPage("PlayerSettingsMenuCanvas");
    RectTransform& game = AddPage("GameSettingsMenuCanvas");
    settingsMenu_.Build(choose, player, game);
    // Has to follow the settings menu's Build, which makes the elements it finds by name.
    ReflowSettingsRows(player, game);
}

void MenuPages::ReflowSettingsRows(RectTransform& player, RectTransform& game) {
    // The title narrower, the arrows as wide as a fingertip, the value between them.
    const auto stepper = [this](RectTransform& page, const std::string& name) {
        // Names are put together from the row's own: Color gives ColorTitle, PreviousColorButton,
        // ColorSelection and NextColorButton. Renaming a control in the settings menu would
        // silently drop it from the upright layout.
        ReflowsAcross(page, name + "Title", 0.04f, 0.27f);
        ReflowsAcross(page, "Previous" + name + "Button", 0.28f, 0.41f);
        ReflowsAcross(page, name + "Selection", 0.42f, 0.69f);
        ReflowsAcross(page, "Next" + name + "Button", 0.70f, 0.83f);
    };
    stepper(player, "Color");
    for (const char* name : {"Language", "Card", "Board", "PostProc"}) stepper(game, name);
    // Fits in the space the stepper leaves, as its next button ends at 0.83.
    ReflowsAcross(game, "PostProcInfoButton", 0.84f, 0.96f);
}

void MenuPages::Reflows(RectTransform& page, std::string_view name, Vec2 uprightMin, Vec2 uprightMax) {
    RectTransform* element = page.Find(name);
    if (element == nullptr) return;
    // The wide anchors are taken from the element as it stands, so this must run before LayOut
    // first turns the page upright; afterwards the upright anchors would be recorded as the wide
    // ones.
    reflows_.push_back({element, element->AnchorMin(), element->AnchorMax(), uprightMin, uprightMax});
}

// Passes the element's present vertical anchors on as the upright ones, so only left and right
// change.
void MenuPages::ReflowsAcross(RectTransform& page, std::string_view name, float left, float right) {
    RectTransform* element = page.Find(name);
    if (element == nullptr) return;
    Reflows(page, name, {left, element->AnchorMin().y}, {right, element->AnchorMax().y});
}

void MenuPages::LayOut(bool upright) {
    // An empty laidOutUpright_ equals neither true nor false, so the first call after Build always
    // lays out.
    if (laidOutUpright_ == upright) return;
    laidOutUpright_ = upright;
    for (const Reflow& reflow : reflows_) {
        reflow.element->SetAnchorMin(upright ? reflow.uprightMin : reflow.wideMin);
        reflow.element->SetAnchorMax(upright ? reflow.uprightMax : reflow.wideMax);
    }
}

void MenuPages::BuildTutorial() {
    RectTransform& page = AddPage("TutorialMenuCanvas");
    RectTransform& shot =
        MenuWidgets::Box(page, "TutorialScreenShot", {0.22f, 0.36f}, {0.78f, MenuWidgets::kTop});
    tutorialMenu_.tutorialScreenShot = &shot.Add<Image>("");
    tutorialMenu_.tutorialText = &MenuWidgets::Label(page, "TutorialText", {0.04f, MenuWidgets::kFootTop},
                                                     {0.96f, 0.35f}, "", MenuWidgets::Style(22));
    MenuWidgets::LabelButton(page, "PreviousPageButton", {0.04f, 0.5f}, {0.18f, 0.7f}, "<",
                             [this] { tutorialMenu_.OnClickPreviousPageButton(); }, 40);
    MenuWidgets::LabelButton(page, "NextPageButton", {0.82f, 0.5f}, {0.96f, 0.7f}, ">",
                             [this] { tutorialMenu_.OnClickNextPageButton(); }, 40);
    // Where every page's back button sits, clear of the banner below the window.
    BackButton(page, MenuType::main_menu, 0, [this] { tutorialMenu_.OnClickBackButton(); });
    tutorialMenu_.uIManager = &uIManager_;
    tutorialMenu_.page = 1;
    // Comes after the image, text, manager and page number are set, so that the first slide is
    // filled in with all of them in place.
    tutorialMenu_.UpdateTutorialMenu();
}

// Chooses how many canvas units a pixel is worth; fewer units make everything on the page larger.
// Upright, if 22 units must cover 33 pixels, that is at most 0.667 units a pixel, and a window
// 1000 pixels wide holds 667 units. If they must cover 44, the limit of 0.5 would leave 500, so
// the floor of 560 applies and the text is smaller. Neither limit raises the count above
// kWindowUnits.
CanvasScaler MenuPages::PageScaler(const Camera& camera, const ScreenDensity& density) const {
    const MenuFrame& frame = uIManager_.frame;
    const float windowPixels = std::abs(camera.WorldToScreenPoint(frame.WindowToWorld(WindowMax())).x -
                                        camera.WorldToScreenPoint(frame.WindowToWorld(WindowMin())).x);
    if (windowPixels <= 0) return kScaler;
    float unitsPerPixel = kWindowUnits / windowPixels;
    if (frame.Upright())
        unitsPerPixel = std::max(std::min(unitsPerPixel, kBodyUnits / density.PixelsFromMillimetres(kBodyMillimetres)),
                                 std::min(unitsPerPixel, kFewestUprightWindowUnits / windowPixels));
    // Both sides are multiplied by the same factor, so the scale comes out as one over
    // unitsPerPixel whichever side it is taken from.
    return {{float(camera.pixelWidth) * unitsPerPixel, float(camera.pixelHeight) * unitsPerPixel}, 0};
}

// Reads the frames as MenuFrame::Fit last left them, so a change of screen shows here only once
// Fit has run.
void MenuPages::Align(const Camera& camera, const ScreenDensity& density) {
    // The pages scale with their window rather than with the screen, so that a page's buttons,
    // texts and lists keep their places within the window on an upright phone as on a wide screen.
    LayOut(uIManager_.frame.Upright());
    const CanvasScaler scaler = PageScaler(camera, density);
    for (Canvas* canvas : pageCanvases_)
        if (canvas->Scaler().referenceResolution != scaler.referenceResolution) canvas->SetScaler(scaler);
    // Pixels per canvas unit, by which the projected corners are divided below.
    const float scale = scaler.ScaleFactor(float(camera.pixelWidth), float(camera.pixelHeight));
    for (Placed& placed : placed_) {
        RectTransform& element = *placed.element;
        const MenuFrame& frame = uIManager_.frame;
        if (placed.window) {
            const Vec2 size = UIWindow::SizeFor(frame.Upright());
            placed.localMin = WindowMin(size);
            placed.localMax = WindowMax(size);
        }
        const auto toWorld = [&frame, &placed](Vec3 local) {
            return placed.onTab ? frame.TabToWorld(local) : frame.WindowToWorld(local);
        };
        const Vec3 a = camera.WorldToScreenPoint(toWorld(placed.localMin));
        const Vec3 b = camera.WorldToScreenPoint(toWorld(placed.localMax));
        // Taking the smaller coordinate and the absolute difference makes the order of the corners
        // irrelevant. Corners at (100, 50) and (900, 450) with a scale of 2 give a lower left of
        // (50, 25) and a size of (400, 200).
        const Vec2 min{std::min(a.x, b.x) / scale, std::min(a.y, b.y) / scale};
        // A computed size is not negative, so the starting value of -1 never matches and a new
        // element is placed on its first pass.
        const Vec2 size{std::abs(b.x - a.x) / scale, std::abs(b.y - a.y) / scale};
        // Laid out again only when the screen or the camera changed.
        if (min == placed.min && size == placed.size) continue;
        placed.min = min;
        placed.size = size;
        // With anchors and pivot at zero, the position is the lower left corner measured from the
        // canvas's own.
        element.Place({0, 0}, {0, 0}, {0, 0}, min, size);
    }
}

}  // namespace felt
