// The player's choices as they are stored: the six texts and the camera's zoom read together at
// start, with their defaults, and the six texts written together when the settings are left.
// Whatever the preferences hold is outside input (an edited, old or damaged file), so every read
// is mended: a card style, board, language, colour or post-processing value that is not one of its
// names, and a zoom that is not a number the camera's calibration can give, take their defaults;
// the name is cleaned and cut as the host cleans it.
#pragma once

#include <string>

namespace felt {

class StoredPreferences;

struct PlayerChoices {
    static constexpr const char* kPlayerName = "playerName";
    static constexpr const char* kCardSelection = "cardSelection";
    static constexpr const char* kBoardSelection = "boardSelection";
    static constexpr const char* kLanguageSelection = "languageSelection";
    static constexpr const char* kColorSelection = "colorSelection";
    static constexpr const char* kPostProcessingSelection = "postProcessingSelection";
    static constexpr const char* kZCamera = "zCamera";

    std::string playerName;
    std::string cardSelection;
    std::string boardSelection;
    std::string languageSelection;
    std::string colorSelection;
    std::string postProcessingSelection;
    float zCamera = 0;

    // The stored choices, each mended to its default when absent or not one of its values.
    static PlayerChoices Read(const StoredPreferences& preferences);
    // Stores the six texts in the order the settings menu stores them (the zoom is stored by the
    // camera's calibration).
    void Store(StoredPreferences& preferences) const;
};

}  // namespace felt
