// What the host gives a player so that no two entries of the player board look alike: his chosen
// name, numbered ("Player 2") while another player at the table has it, and his chosen colour, or
// the first colour nobody has while another player has it. Every phone starts as "Player" in
// White, so without this a table of new players is a list of twins. Only the table's copy of a
// player is numbered or recoloured; the choice he keeps on his phone stays his own, and a new
// name or colour he sends is given again by the same rule, so a rename to a free name drops the
// number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/NetworkIdentity.h"

namespace felt {

class Hand;

class DistinctPlayers {
  public:
    // `chosen` when no other hand of `hands` has that name; otherwise the chosen name with the
    // lowest number from 2 that makes it free, cut short where name and number would be longer
    // than a name may be (PlayerName::kMaxCharacters).
    static std::string NameFor(const std::vector<Hand*>& hands, NetId handId, const std::string& chosen);
    // `chosen` when no other hand has it; otherwise the first colour of Constants::PLAYER_COLOR
    // that no other hand has, the first of the list when all sixteen are taken.
    static std::string_view ColorFor(const std::vector<Hand*>& hands, NetId handId, std::string_view chosen);

  private:
    static bool NameTaken(const std::vector<Hand*>& hands, NetId handId, std::string_view name);
    static bool ColorTaken(const std::vector<Hand*>& hands, NetId handId, std::string_view color);
};

}  // namespace felt
