// The rules a sound table keeps, checked on one phone: every pile's chain agrees with its size,
// its first (and for the deck last) card and its cards' links and owners; every card lies in
// exactly one pile; the game has as many cards as its composition; turns about the vertical axis
// are 0 or 180. Each broken rule is one readable line, so tests and Debug builds can print them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace felt {

class Card;
class Scene;
class World;

class TableInvariants {
  public:
    // Empty when the table of `scene` is sound.
    static std::vector<std::string> Check(Scene& scene);

  private:
    struct PileView {
        std::string name;
        std::string ownerType;
        std::uint32_t id;
        bool hasFirst;
        std::uint32_t first;
        std::int32_t size;
        bool isDeck = false;
        bool hasLast = false;
        std::uint32_t last = 0;
    };

    explicit TableInvariants(Scene& scene) : scene_(scene) {}
    void CheckPile(const PileView& pile);
    // The cards of the chain in order, stopping at its end, at a card seen before or at an id
    // that names no card.
    std::vector<Card*> Walk(const PileView& pile);
    void CheckLinks(const PileView& pile, const std::vector<Card*>& chain);
    void CheckMembership();
    void CheckOwners();
    void CheckTurns();
    void Report(std::string line) { violations_.push_back(std::move(line)); }

    Scene& scene_;
    std::vector<std::string> violations_;
    std::map<std::uint32_t, int> chainsOf_;  // card id -> number of chains holding it
};

}  // namespace felt
