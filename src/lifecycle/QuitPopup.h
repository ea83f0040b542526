// A confirmation popup on its own canvas: a panel whose second child asks the question and whose
// third and fourth children are the "Yes" and "No" buttons. The game and the disconnected screen
// each have one, with their own handlers. A host with players is also offered to hand the table
// to one of them instead: the popup's fifth child opens the list of the players (PlayerList, on
// the canvas beside the popup), where each is a button.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class Canvas;
class CanvasSet;
class RectTransform;
class Text;

class QuitPopup {
  public:
    QuitPopup(CanvasSet& canvases, const std::string& canvasName, int sortOrder, std::function<void()> onYes,
              std::function<void()> onNo);

    // Writes the question and the two labels in that language.
    void SetTexts(const std::string& languageSelection);
    void Show();
    void Hide();
    bool IsShown() const;
    const std::string& Question() const;

    // The players the table can be handed to (their names and connections); none: no offer.
    // Each button of the list calls `onHandOver` with its player's connection.
    using Player = std::pair<std::string, ConnectionId>;
    void OfferHandOver(const std::vector<Player>& players, const std::string& languageSelection);
    bool HandOverOffered() const;
    bool PlayerListShown() const;
    std::function<void(ConnectionId)> onHandOver;

  private:
    Canvas& canvas_;
    Text* question_;
    Text* yes_;
    Text* no_;
    RectTransform* popup_;
    RectTransform* handOverButton_;
    RectTransform* playerList_;
    RectTransform* playerButtons_;
    Text* handOver_;
    Text* listHeading_;
};

}  // namespace felt
