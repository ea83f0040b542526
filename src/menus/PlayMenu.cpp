/*
 * Keeps the list of rooms found on the network and turns a press on one into a join. Build
 * subscribes to the discovery, whose answers reach OnDiscoveredServer; that either updates a known
 * room's label or adds an entry through CreateRoomButton. discoveredServers holds the latest
 * answer per server id, while entryIds_ runs parallel to the children of roomListContent, so the
 * two must grow and be emptied together. ConnectToServer checks a room's version, deck and code
 * before it passes the join to joinGame. The other handlers move between menu pages or offer to
 * resume a saved room.
 */
#include "menus/PlayMenu.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "catalogue/DeckBuilder.h"
#include "menus/AddressJoin.h"
#include "menus/MenuWidgets.h"
#include "menus/NewGameMenu.h"
#include "menus/RoomButton.h"
#include "menus/UIManager.h"
#include "panels/LogsManager.h"
#include "panels/PlayerBoard.h"
#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkDiscovery.h"
#include "table/Constants.h"
#include "table/PlayerName.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
// These heights and widths are list measures, multiplied by MenuWidgets::kMenuUnit when they are
// applied: an entry of 27 becomes 86.4 canvas units.
constexpr float kEntryHeight = 27;
constexpr float kListPadding = 1;
// Room for the top padding and four and a half entries: 1 + 4.5 * 27 = 122.5. The fifth entry is
// cut in half, which shows that the list goes on.
constexpr float kMaxVisibleHeight = 122.5f;
constexpr float kListWidth = 222;
constexpr int kChoicePage = 1;
constexpr int kNewGamePage = 2;
// Where the emblem of the entry picture ("UI/RoomButtons/...") ends, across its width.
constexpr float kEmblemEnd = 0.17f;
// Where an entry's Watch button begins, as a share of its width.
constexpr float kWatchStart = 0.74f;
}  // namespace

PlayMenu::PlayMenu(Scene& scene, SceneManager& registry, UIManager& menus, AudioManager* audio)
    : audioManager(audio), uIManager(menus), sceneManager(registry), scene_(scene) {}

std::string PlayMenu::Say(std::string_view wording) const {
    return Wordings::TranslationOrEnglish(wording, sceneManager.languageSelection);
}

void PlayMenu::Show(std::string_view message) { LogsManager::DisplayLogInGame(scene_, message); }

void PlayMenu::Click() {
    if (audioManager != nullptr) audioManager->PlayClickSound();
}

void PlayMenu::Build(RectTransform& joinPage, CustomNetworkDiscovery& discovery) {
    networkDiscovery = &discovery;
    discoveredServers.clear();
    // Each call of Build appends another listener, and the listener holds this menu's address, so
    // the menu has to outlive the discovery's calls to it.
    discovery.OnServerFound.push_back([this](const DiscoveryResponse& info) { OnDiscoveredServer(info); });
    RectTransform& view = joinPage.AddChild("RoomList");
    // As wide a share of the page as on a wide screen, so that it stays inside a narrower one.
    constexpr float half = kListWidth * MenuWidgets::kMenuUnit / MenuWidgets::kPageWidth / 2;
    // Here half is 222 * 3.2 / 1040 / 2, about 0.34, so the list spans roughly 0.16 to 0.84 of the
    // page's width. Both anchors share the height kTop and the pivot is at the top edge, so the
    // list grows downwards as UpdateScrollViewSize sets its height.
    view.Place({0.5f - half, MenuWidgets::kTop}, {0.5f + half, MenuWidgets::kTop}, {0.5f, 1}, {0, 0}, {0, 0});
    roomListView_ = &view;
    roomList = &view.Add<ScrollRect>();
    RectTransform& content = view.AddChild("Content");
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    const float padding = kListPadding * MenuWidgets::kMenuUnit;
    // The padding above and below matches the 2 * kListPadding that UpdateScrollViewSize adds to
    // the content's height; change them together.
    content.Add<VerticalLayoutGroup>(LayoutPadding{0, 0, padding, padding}, 0);
    roomListContent = &content;
    UpdateScrollViewSize();
}

void PlayMenu::OnClickBackButtonFromPage1() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::main_menu, 0);
}

void PlayMenu::OnClickBackButtonFromPage4() {
    Click();
    // Back first ends a join by address, then closes its panel, then leaves the page.
    if (addressJoin != nullptr && (addressJoin->Cancel() || addressJoin->IsShown())) {
        addressJoin->OnClickCloseButton();
        return;
    }
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, kChoicePage);
}

void PlayMenu::OnClickNewGameButton() {
    Click();
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, kNewGamePage);
    // Starts the page afresh on every visit from here, dropping a name, limit or code left from an
    // earlier one.
    if (newGameMenu != nullptr) newGameMenu->Reset();
}

void PlayMenu::OnClickJoinGameButton() {
    // The refresh already plays the click sound, so Click is not called here as well. It also
    // empties the list and starts the search, so the join page opens without rooms from an earlier
    // visit.
    OnClickRefreshButton();
    uIManager.UpdateMenuType(Constants::MenuType::play_menu, kJoinPage);
}

void PlayMenu::OfferResume(const std::optional<std::string>& label) {
    if (resumeButton == nullptr) return;
    // Without a label the button is only hidden and its old text stays; the next offer overwrites
    // it.
    resumeButton->Owner().SetActive(label.has_value());
    if (label)
        if (Text* text = resumeButton->Owner().Child(0).Get<Text>()) text->text = *label;
}

void PlayMenu::OnClickResumeButton() {
    Click();
    if (resumeGame) resumeGame();
}

std::string PlayMenu::ResumeLabel(const std::string& room, std::size_t players, std::int64_t secondsAgo,
                                  const std::string& language) {
    // A negative age, as after the clock was set back, counts as 0 seconds.
    const std::int64_t ago = std::max<std::int64_t>(secondsAgo, 0);
    std::string time;
    // Whole units, rounded down: 59 gives "59 s", 60 gives "1 min", 3599 gives "59 min" and 7200
    // gives "2 h". From 86400 on it counts days, whose unit comes from the wordings.
    if (ago < 60)
        time = std::to_string(ago) + " s";
    else if (ago < 3600)
        time = std::to_string(ago / 60) + " min";
    else if (ago < 86400)
        time = std::to_string(ago / 3600) + " h";
    else
        time = std::to_string(ago / 86400) + Wordings::TranslationOrEnglish(Wordings::DAYS_SHORT, language);
    std::string label = Wordings::TranslationOrEnglish(Wordings::RESUME_ROOM, language);
    // Replaces the first occurrence of a slot. A translation that lacks the slot is left as it is,
    // and the order of the slots in the wording does not matter.
    const auto fill = [&label](std::string_view slot, const std::string& value) {
        if (const auto at = label.find(slot); at != std::string::npos) label.replace(at, slot.size(), value);
    };
    // The name is the room's own, from a file: shown without the markup it may carry.
    fill("{room}", PlayerName::Clean(room, "?"));
    fill("{players}", std::to_string(players));
    fill("{time}", time);
    return label;
}

void PlayMenu::OnClickRefreshButton() {
    Click();
    // The entries, the server records and the ids go together. A leftover record would make a
    // returning room count as known and get no entry, and leftover ids would point at the wrong
    // children. The search starts after this, so its answers meet an empty list.
    if (roomListContent != nullptr) roomListContent->DestroyChildren();
    discoveredServers.clear();
    entryIds_.clear();
    UpdateScrollViewSize();
    if (networkDiscovery != nullptr) networkDiscovery->StartSearching();
    ResetScrollPosition();
}

void PlayMenu::OnClickRefreshButtonWithTip() {
    OnClickRefreshButton();
    Show(Say(Wordings::REFRESH_TIP));
}

void PlayMenu::OnDiscoveredServer(const DiscoveryResponse& info) {
    if (const auto known = discoveredServers.find(info.serverId); known != discoveredServers.end()) {
        // A room answers every few seconds: its entry follows its player count.
        known->second = info;
        // The position of the id in entryIds_ is also the index of the room's entry among the
        // content's children.
        const auto entry = std::find(entryIds_.begin(), entryIds_.end(), info.serverId);
        if (roomListContent != nullptr && entry != entryIds_.end())
            roomListContent->Child(std::size_t(entry - entryIds_.begin())).Child(0).Get<Text>()->text =
                RoomLabel(info, sceneManager.languageSelection);
        // Returning here keeps a known room from getting a second entry, and lets its label be
        // updated even when the list is full.
        return;
    }
    // A flood of made-up rooms cannot grow the list without end.
    if (discoveredServers.size() >= kMaxRooms) return;
    discoveredServers.emplace(info.serverId, info);
    // Done under the same condition as CreateRoomButton adds a child, so ids and entries keep the
    // same positions.
    if (roomListContent != nullptr) entryIds_.push_back(info.serverId);
    CreateRoomButton(info);
    UpdateScrollViewSize();
}

void PlayMenu::CreateRoomButton(const DiscoveryResponse& info) {
    if (roomListContent == nullptr) return;
    RectTransform& entry = roomListContent->AddChild("RoomButton");
    entry.SetSizeDelta({0, kEntryHeight * MenuWidgets::kMenuUnit});
    entry.Add<Image>("UI/RoomButtons/" + sceneManager.cardSelection);
    entry.Add<Button>(nullptr);
    // Has to be the entry's first child: OnDiscoveredServer and RoomLabels read the text through
    // Child(0). The Watch button is added after it.
    RectTransform& label = entry.AddChild("Label");
    // Right of the entry picture's emblem (its left sixth), so that a long name stays clear of it.
    label.Place({kEmblemEnd, 0}, {info.watchersAllowed ? kWatchStart - 0.01f : 0.97f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.Add<Text>(RoomLabel(info, sceneManager.languageSelection), MenuWidgets::Style(26));
    // The Watch button's handler keeps a reference to this component; both belong to the same
    // entry.
    RoomButton& room = entry.Add<RoomButton>(*this, info.uri, info.version, info.deckDefinitionId, info.cardCounts);
    // Its own button over the entry's end: a press there watches instead of joining.
    if (info.watchersAllowed)
        MenuWidgets::LabelButton(entry, "WatchButton", {kWatchStart, 0.12f}, {0.98f, 0.88f},
                                 Say(Wordings::WATCH), [&room] { room.OnClickWatchRoomButton(); }, 22);
    // Comes after the labels exist, since InkLabels colours only what is already there. The room's
    // label lies on the entry picture and takes the style's ink, while the Watch label keeps its
    // light ink on the button's own colour. If cardSelection does not parse as a style, the labels
    // stay as made.
    if (auto style = Constants::Parse<Constants::UIStyle>(sceneManager.cardSelection))
        MenuWidgets::InkLabels(entry, *style);
}

// The name is the room's own: shown without the markup it may carry.
std::string PlayMenu::RoomLabel(const DiscoveryResponse& room, const std::string& language) {
    std::string label = PlayerName::Clean(room.name, "?") + " (" + std::to_string(room.nbrOfPlayers) + "/" +
                        std::to_string(room.maxNbrOfPlayers);
    // The bracket is still open at this point, so the watchers fall inside it; with none, the
    // label is just the name and "(3/8)".
    if (room.nbrOfWatchers > 0) label += ", " + PlayerBoard::WatchersLine(room.nbrOfWatchers, language);
    return label + ")";
}

bool PlayMenu::SearchWanted() const {
    return uIManager.shown && uIManager.menuType == Constants::MenuType::play_menu && uIManager.menuPage == kJoinPage;
}

void PlayMenu::UpdateScrollViewSize() {
    // Counts the children, so it has to be called after entries are added or removed. Four entries
    // give 4 * 27 + 2 = 110 and show in full; five give 137, of which 122.5 is visible and the
    // rest scrolls. An empty list keeps a height of 2, its padding.
    const std::size_t entries = roomListContent != nullptr ? roomListContent->ChildCount() : 0;
    contentHeight = kEntryHeight * float(entries) + 2 * kListPadding;
    visibleHeight = std::min(kMaxVisibleHeight, contentHeight);
    if (roomListView_ == nullptr) return;
    roomListView_->SetSizeDelta({0, visibleHeight * MenuWidgets::kMenuUnit});
    roomListContent->SetSizeDelta({0, contentHeight * MenuWidgets::kMenuUnit});
}

void PlayMenu::ResetScrollPosition() {
    if (roomList != nullptr) roomList->SetVerticalNormalizedPosition(1);
}

// Each check that fails returns false before the session is told anything and before joinGame is
// called. True means that the join was handed over, not that a connection stands: joinGame returns
// nothing.
bool PlayMenu::ConnectToServer(const RoomUri& serverUri, const std::string& version,
                               const std::string& deckDefinitionId,
                               const std::optional<std::vector<std::int32_t>>& cardCounts) {
    Click();
    if (version != Constants::APP_VERSION) {
        Show(Say(Wordings::UNABLE_TO_CONNECT_HOST_VERSION));
        return false;
    }
    auto composition = std::make_shared<DeckBuilder>(deckDefinitionId, cardCounts);
    // No host could have opened such a room: the announcement is not to be trusted.
    if (!composition->IsPlayable()) {
        Show(Say(Wordings::UNABLE_TO_CONNECT_DECK_SIZE));
        return false;
    }
    std::string code;
    // A false result from the panel stops the join. Without a panel the code stays empty.
    if (addressJoin != nullptr && !addressJoin->RoomCode(code)) return false;
    // Set on every join, to false as well as true, so that an earlier visit as a watcher does not
    // carry over to a join for a seat.
    if (auto* session = scene_.Get<NetworkSession>()) session->SetWatching(watchNext);
    // The wish to watch is used up by this join; the next one takes a seat unless it is set again.
    watchNext = false;
    if (joinGame) joinGame(serverUri.host, serverUri.port, std::move(composition), code);
    return true;
}

std::vector<std::string> PlayMenu::RoomLabels() const {
    std::vector<std::string> labels;
    if (roomListContent == nullptr) return labels;
    for (std::size_t i = 0; i < roomListContent->ChildCount(); ++i)
        labels.push_back(roomListContent->Child(i).Child(0).Get<Text>()->text);
    return labels;
}

}  // namespace felt
