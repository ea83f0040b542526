// What a card's face says: which card of the catalogue it is, its names, its face picture and its
// place in the deck's composition. The host moves these together from one card object to another
// when it deals the identities of a shuffled deck afresh, and phones that may not see a card's
// face hold an empty one.
#pragma once

#include <cstdint>
#include <string>

namespace felt {

struct CardIdentity {
    // The place in the composition of a card whose identity this phone does not hold.
    static constexpr std::int32_t kUnknownIndex = -1;

    std::string cardDefinitionId;
    std::string name_en;
    std::string name_fr;
    std::string front_image_path;
    std::int32_t initialIndex = kUnknownIndex;

    bool operator==(const CardIdentity&) const = default;
};

}  // namespace felt
