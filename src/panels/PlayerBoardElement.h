// One entry of the player board: a player's name and number of cards, both in the player's
// colour, and a highlight that shows while a card dragged over the entry would go to this
// player. It sits on the entry's rectangle, which carries the kind label "hand", so a raycast
// of the board's canvas finds the player under a finger through Get<PlayerBoardElement>().
// Children of the entry, by position: 0 the row's picture, 1 the highlight, 2 the name, 3 the
// card count. Setting a property shows it at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/ui/UiComponent.h"

namespace felt {

class Scene;

class PlayerBoardElement : public UiComponent {
  public:
    static constexpr const char* kLabel = "hand";

    explicit PlayerBoardElement(Scene& scene) : scene_(&scene) {}
    std::unique_ptr<UiComponent> Clone() const override {
        return std::make_unique<PlayerBoardElement>(*this);
    }

    std::uint32_t playerId = 0;  // network object id of the player's hand
    std::string playerName;
    std::string playerColor;  // a colour name, such as "Red"
    std::int32_t cardsCount = 0;
    bool highlighted = false;

    void SetPlayerId(std::uint32_t id);
    void SetPlayerName(const std::string& name);
    void SetPlayerColor(const std::string& color);
    void SetCardsCount(std::int32_t count);
    void SetHighlighted(bool value);
    // Colours the highlight with this phone's own player colour: the highlight tells the player
    // where his own card would go.
    void Start();

    // A colour name as a colour, through the message table; white for a name it does not know,
    // so that a player with a strange colour still shows.
    static Color ColorOf(const std::string& colorName);

  private:
    void SetLabel(std::size_t child, const std::string& text);

    Scene* scene_;
};

}  // namespace felt
