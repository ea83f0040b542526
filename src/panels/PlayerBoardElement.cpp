/*
 * Holds what is known of one player and shows it on the entry's children. Setters store the value
 * first and then write it to the child, so without an owner the value is kept though nothing is
 * drawn. The player's colour, the connection and the round trip affect several children at once,
 * so their setters all end in ShowConnection, which redraws from the stored fields and can be
 * called in any order.
 */
#include "panels/PlayerBoardElement.h"

#include "feedback/PlayerColor.h"
#include "platform/scene/Scene.h"
#include "panels/EntryTap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "registry/SceneManager.h"
#include "table/ConnectionMark.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
// Positions in the order in which PlayerBoardCanvas::BuildEntry adds the children. 0 is the
// background, which needs no constant here.
constexpr std::size_t kHighlightChild = 1;
constexpr std::size_t kNameChild = 2;
constexpr std::size_t kCountChild = 3;
constexpr std::size_t kConnectionChild = 4;
constexpr std::size_t kRoundTripChild = 5;
constexpr std::size_t kYouChild = 6;
constexpr std::size_t kScoreChild = 7;
constexpr std::size_t kTapChild = 8;
// A player away shows faded, so that the table sees at a glance who is missing.
constexpr float kAwayAlpha = 0.45f;

Color MarkColor(ConnectionMark::Kind kind) {
    switch (kind) {
        case ConnectionMark::Kind::Good:
            return Color::FromBytes(0x5c, 0xd6, 0x5c);
        case ConnectionMark::Kind::Slow:
            return Color::FromBytes(0xf5, 0xb8, 0x2e);
        case ConnectionMark::Kind::Reconnecting:
            return Color::FromBytes(0xe5, 0x3f, 0x2e);
    }
    // A value without a case above gets white.
    return Color::White();
}
}  // namespace

// The wordings keep a colour's HTML code under its name, as if "Hexadecimal" were a language. A
// name without a code, or a code that does not parse, gives white.
Color PlayerBoardElement::ColorOf(const std::string& colorName) {
    const auto code = Wordings::Translation(colorName, "Hexadecimal");
    return code ? Color::ParseHtml(*code).value_or(Color::White()) : Color::White();
}

void PlayerBoardElement::SetPlayerId(std::uint32_t id) {
    playerId = id;
}

// Gives null without an owner, when the entry has too few children, or when the child holds no
// Text, so callers must test the result.
Text* PlayerBoardElement::Label(std::size_t child) const {
    if (!HasOwner() || Owner().ChildCount() <= child) return nullptr;
    return Owner().Child(child).Get<Text>();
}

void PlayerBoardElement::SetLabel(std::size_t child, const std::string& text) {
    if (Text* label = Label(child)) label->text = text;
}

// The field keeps the whole name and the cut is made on the label alone; SetLocalPlayer relies on
// this to fit the name afresh.
void PlayerBoardElement::SetPlayerName(const std::string& name) {
    playerName = name;
    SetLabel(kNameChild, name);
    if (Text* label = Label(kNameChild)) FitName(*label);
}

// A name wider than its place (left of the card count) loses its last characters to an ellipsis,
// so that it never runs over the count.
void PlayerBoardElement::FitName(Text& label) {
    // A label without a width gives nothing to measure against, so the name is left whole.
    const float room = label.Owner().Rect().width;
    if (room <= 0 || label.PreferredWidth() <= room) return;
    std::string kept = label.text;
    while (!kept.empty()) {
        // Removes a whole UTF-8 character, so that no partial sequence is left before the
        // ellipsis. "Annabel" becomes "Annabe…", then "Annab…", until it fits; if nothing does,
        // the ellipsis stands alone.
        kept.erase(Utf8::Previous(kept, kept.size()));
        label.text = kept + "\u2026";
        if (label.PreferredWidth() <= room) return;
    }
}

void PlayerBoardElement::SetPlayerColor(const std::string& color) {
    playerColor = color;
    if (!HasOwner()) return;
    ShowConnection();
}

void PlayerBoardElement::SetConnection(std::uint32_t mark, std::uint32_t milliseconds) {
    connectionMark = mark;
    roundTripMs = milliseconds;
    ShowConnection();
}

void PlayerBoardElement::ShowRoundTrip(bool shown) {
    roundTripShown = shown;
    ShowConnection();
}

// Redraws whatever depends on the colour, the mark, the milliseconds or the round-trip switch.
// Mark and score stay visible in both states.
void PlayerBoardElement::ShowConnection() {
    if (!HasOwner()) return;
    const ConnectionMark::Kind kind = ConnectionMark::FromValue(connectionMark);
    Color shown = ColorOf(playerColor);
    // Comes after ColorOf, since it replaces the alpha of the colour found there. Name and count
    // fade; the mark keeps its full colour.
    if (kind == ConnectionMark::Kind::Reconnecting) shown.a = kAwayAlpha;
    for (const std::size_t child : {kNameChild, kCountChild})
        if (Text* label = Label(child)) label->style.color = shown;
    if (Text* dot = Label(kConnectionChild)) dot->style.color = MarkColor(kind);
    const SceneManager* registry = scene_->Get<SceneManager>();
    const std::string language = registry ? registry->languageSelection : "English";
    // While the player reconnects, the wording stands in for the figure. Otherwise number and unit
    // are joined directly, so any space between them has to be part of the wording.
    SetLabel(kRoundTripChild, kind == ConnectionMark::Kind::Reconnecting
                                  ? Wordings::TranslationOrEnglish(Wordings::RECONNECTING, language)
                                  : std::to_string(roundTripMs) +
                                        Wordings::TranslationOrEnglish(Wordings::ROUND_TRIP_MS, language));
    for (const std::size_t child : {kNameChild, kCountChild})
        if (Owner().ChildCount() > child) Owner().Child(child).SetActive(!roundTripShown);
    // Hiding the round trip must not bring the tag up on other players' entries, hence the second
    // condition.
    if (Owner().ChildCount() > kYouChild) Owner().Child(kYouChild).SetActive(localPlayer && !roundTripShown);
    if (Owner().ChildCount() > kRoundTripChild) Owner().Child(kRoundTripChild).SetActive(roundTripShown);
}

void PlayerBoardElement::SetLocalPlayer(bool value) {
    localPlayer = value;
    if (!HasOwner() || Owner().ChildCount() <= kYouChild) return;
    RectTransform& tag = Owner().Child(kYouChild);
    tag.SetActive(value && !roundTripShown);
    if (Text* label = tag.Get<Text>()) {
        const SceneManager* registry = scene_->Get<SceneManager>();
        label->text = Wordings::TranslationOrEnglish(Wordings::YOU, registry ? registry->languageSelection : "English");
    }
    // The room changes before the name is set again, because FitName measures the label's current
    // width. As it starts from the whole name, a name cut for the tag gets its characters back
    // when the value turns false.
    Owner().Child(kNameChild).SetOffsetMax({-(value ? kNameRoomForYou : kNameRoomRight), 0});
    SetPlayerName(playerName);
}

void PlayerBoardElement::SetCardsCount(std::int32_t count) {
    cardsCount = count;
    SetLabel(kCountChild, std::to_string(count));
}

void PlayerBoardElement::SetScore(std::int32_t value) {
    score = value;
    if (!HasOwner() || Owner().ChildCount() <= kScoreChild) return;
    // Child 0 of the plate is the text; the plate itself holds just an image.
    if (Text* label = Owner().Child(kScoreChild).Child(0).Get<Text>()) label->text = std::to_string(value);
}

EntryTap* PlayerBoardElement::Tap() const {
    return HasOwner() && Owner().ChildCount() > kTapChild ? Owner().Child(kTapChild).Get<EntryTap>() : nullptr;
}

// Colours the picture before showing it, so that it does not appear in the colour of an earlier
// drag.
void PlayerBoardElement::SetHighlighted(bool value) {
    highlighted = value;
    if (!HasOwner() || Owner().ChildCount() <= kHighlightChild) return;
    // The dragging player's colour as the table has it when the entry lights.
    if (value) Start();
    Owner().Child(kHighlightChild).SetActive(value);
}

// Tints the highlight with the colour PlayerColor gives for the scene. SetHighlighted runs it
// again on each lighting, so the tint follows a change of colour.
void PlayerBoardElement::Start() {
    if (!HasOwner() || Owner().ChildCount() <= kHighlightChild) return;
    if (Image* picture = Owner().Child(kHighlightChild).Get<Image>()) picture->color = PlayerColor::Of(*scene_);
}

}  // namespace felt
