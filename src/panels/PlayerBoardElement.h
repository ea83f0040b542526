// One entry of the player board: a player's name and number of cards, both in the player's
// colour, and a highlight that shows while a card dragged over the entry would go to this
// player. It sits on the entry's rectangle, which carries the kind label "hand", so a raycast
// of the board's canvas finds the player under a finger through Get<PlayerBoardElement>().
// Beside the count, a dot shows how the player's connection fares (good, slow, reconnecting; a
// player away shows faded), and on a long press or a hover the entry shows the round trip in
// milliseconds in place of the name and count. The entry of this phone's own player carries a
// small "you" tag between the name and the count, since names and colours may repeat on phones.
// Children of the entry, by position: 0 the row's picture, 1 the highlight, 2 the name, 3 the
// card count, 4 the connection dot, 5 the round trip, 6 the "you" tag, 7 the score, 8 the tap over
// the whole entry that opens the score's editor. Setting a property shows
// it at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UiComponent.h"

namespace felt {

class EntryTap;
class Scene;
class Text;

class PlayerBoardElement : public UiComponent {
  public:
    static constexpr const char* kLabel = "hand";
    // Canvas units kept free right of the name: for the score and the count, and also for the
    // "you" tag.
    static constexpr float kScoreWidth = 34;
    static constexpr float kNameRoomRight = 64 + kScoreWidth;
    static constexpr float kYouWidth = 36;
    static constexpr float kNameRoomForYou = kNameRoomRight + kYouWidth;

    explicit PlayerBoardElement(Scene& scene) : scene_(&scene) {}
    std::unique_ptr<UiComponent> Clone() const override {
        return std::make_unique<PlayerBoardElement>(*this);
    }

    std::uint32_t playerId = 0;  // network object id of the player's hand
    std::string playerName;
    std::string playerColor;  // a colour name, such as "Red"
    std::int32_t cardsCount = 0;
    std::int32_t score = 0;
    bool highlighted = false;
    std::uint32_t connectionMark = 0;  // a ConnectionMark::Kind
    std::uint32_t roundTripMs = 0;
    bool roundTripShown = false;
    bool localPlayer = false;  // the entry is this phone's own player's

    void SetPlayerId(std::uint32_t id);
    void SetPlayerName(const std::string& name);
    void SetPlayerColor(const std::string& color);
    void SetCardsCount(std::int32_t count);
    // The player's score, left of the count; a tap on it opens the score's editor.
    void SetScore(std::int32_t value);
    // What a tap on the entry runs; none on an entry not made by the board's canvas.
    EntryTap* Tap() const;
    void SetHighlighted(bool value);
    void SetConnection(std::uint32_t mark, std::uint32_t milliseconds);
    void ShowRoundTrip(bool shown);
    // Shows or hides the "you" tag, in the phone's language, and gives the name its room.
    void SetLocalPlayer(bool value);
    // Colours the highlight with this phone's own player colour: the highlight tells the player
    // where his own card would go.
    void Start();

    // A colour name as a colour, through the message table; white for a name it does not know,
    // so that a player with a strange colour still shows.
    static Color ColorOf(const std::string& colorName);

  private:
    void SetLabel(std::size_t child, const std::string& text);
    static void FitName(Text& label);
    void ShowConnection();
    Text* Label(std::size_t child) const;

    Scene* scene_;
};

}  // namespace felt
