/*
 * Turns raw preference entries into choices the game can use, and writes them back. Read fetches
 * each value with its default, tests it against what is allowed for it and takes the default again
 * if it fails, so one bad entry does not spoil the others. Reading writes nothing: a bad entry
 * stays stored until something overwrites it.
 */
#include "ui/PlayerChoices.h"

#include <algorithm>
#include <cmath>

#include "table/Constants.h"
#include "table/PlayerName.h"
#include "table/TableCamera.h"
#include "ui/StoredPreferences.h"
#include "ui/Wordings.h"

namespace felt {

namespace {

// The furthest the calibration backs the camera away on any screen it can fit: a zoom past it,
// positive, or not a number is not one it wrote.
constexpr float kFurthestZ = -1000;

// Parse only decides whether the name is known; the stored text itself is returned, not the parsed
// value. The fallback is not tested, so it must be a name of E.
template <typename E>
std::string NameOf(const StoredPreferences& preferences, const char* key, std::string_view fallback) {
    std::string stored = preferences.GetString(key, fallback);
    return Constants::Parse<E>(stored) ? stored : std::string(fallback);
}

std::string OneOf(const StoredPreferences& preferences, const char* key, std::string_view fallback,
                  std::initializer_list<std::string_view> names) {
    std::string stored = preferences.GetString(key, fallback);
    return std::find(names.begin(), names.end(), stored) != names.end() ? stored : std::string(fallback);
}

}  // namespace

PlayerChoices PlayerChoices::Read(const StoredPreferences& preferences) {
    PlayerChoices choices;
    // The default goes in twice: for an absent key, and for a stored name such as "<>" that
    // cleaning leaves empty.
    choices.playerName = PlayerName::Clean(preferences.GetString(kPlayerName, Wordings::PLAYER), Wordings::PLAYER);
    choices.cardSelection = NameOf<Constants::UIStyle>(preferences, kCardSelection, Wordings::GOLDEN);
    choices.boardSelection = NameOf<Constants::UIBackground>(preferences, kBoardSelection, Wordings::RED);
    choices.languageSelection = NameOf<Constants::UILanguage>(preferences, kLanguageSelection, Wordings::ENGLISH);
    std::string color = preferences.GetString(kColorSelection, Wordings::WHITE);
    const auto& colors = Constants::PLAYER_COLOR;
    choices.colorSelection =
        std::find(colors.begin(), colors.end(), color) != colors.end() ? color : std::string(Wordings::WHITE);
    choices.postProcessingSelection = OneOf(preferences, kPostProcessingSelection, Wordings::DISABLED,
                                            {Wordings::ENABLED, Wordings::DISABLED});
    const float z = preferences.GetFloat(kZCamera, TableCamera::kStartZ);
    // Both ends count as valid: -10, -12.5 and -1000 are kept, while -9.9, -1000.5 and infinity
    // give -10.
    choices.zCamera = std::isfinite(z) && z <= TableCamera::kStartZ && z >= kFurthestZ ? z : TableCamera::kStartZ;
    return choices;
}

// Writes the texts unchecked; the next Read mends them.
void PlayerChoices::Store(StoredPreferences& preferences) const {
    preferences.SetString(kPlayerName, playerName);
    preferences.SetString(kCardSelection, cardSelection);
    preferences.SetString(kBoardSelection, boardSelection);
    preferences.SetString(kLanguageSelection, languageSelection);
    preferences.SetString(kColorSelection, colorSelection);
    preferences.SetString(kPostProcessingSelection, postProcessingSelection);
}

}  // namespace felt
