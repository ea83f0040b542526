/*
 * Checks what Read makes of a preference store: stored choices come back as they were, while
 * absent or unacceptable ones are replaced, field by field, by a default. Each test fills a
 * MemoryPreferences of its own, through Store or by setting a single key, and then compares the
 * fields that Read returns. No store is shared between tests, so they can run in any order.
 */
#include "ui/PlayerChoices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/MemoryPreferences.h"

namespace felt {
namespace {

TEST(PlayerChoicesTest, NothingStoredGivesTheDefaults) {
    const PlayerChoices c = PlayerChoices::Read(MemoryPreferences());
    EXPECT_EQ(c.playerName, "Player");
    EXPECT_EQ(c.cardSelection, "Golden");
    EXPECT_EQ(c.boardSelection, "Red");
    EXPECT_EQ(c.languageSelection, "English");
    EXPECT_EQ(c.colorSelection, "White");
    EXPECT_EQ(c.postProcessingSelection, "Disabled");
    EXPECT_EQ(c.zCamera, -10.0f);
}

TEST(PlayerChoicesTest, StoredChoicesComeBack) {
    MemoryPreferences preferences;
    PlayerChoices chosen{"Zoë", "Classic", "Green", "French", "Dark orange", "Enabled", 0};
    chosen.Store(preferences);
    // Written after Store, so the zoom read back is this one whatever Store does with the 0 in
    // chosen.
    preferences.SetFloat(PlayerChoices::kZCamera, -14.2f);
    const PlayerChoices read = PlayerChoices::Read(preferences);
    EXPECT_EQ(read.playerName, "Zoë");
    EXPECT_EQ(read.cardSelection, "Classic");
    EXPECT_EQ(read.boardSelection, "Green");
    EXPECT_EQ(read.languageSelection, "French");
    EXPECT_EQ(read.colorSelection, "Dark orange");
    EXPECT_EQ(read.postProcessingSelection, "Enabled");
    EXPECT_EQ(read.zCamera, -14.2f);
}

TEST(PlayerChoicesTest, StoredValuesThatAreNotNamesTakeTheirDefaults) {
    MemoryPreferences preferences;
    // Near misses of real names: another case, a trailing space, an enumeration's number.
    PlayerChoices{"Ann", "classic", "Green ", "1", "red", "yes", 0}.Store(preferences);
    const PlayerChoices read = PlayerChoices::Read(preferences);
    EXPECT_EQ(read.cardSelection, "Golden");
    EXPECT_EQ(read.boardSelection, "Red");
    EXPECT_EQ(read.languageSelection, "English");
    EXPECT_EQ(read.colorSelection, "White");
    EXPECT_EQ(read.postProcessingSelection, "Disabled");
}

TEST(PlayerChoicesTest, AZoomTheCalibrationCannotGiveTakesTheDefault) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // NaN is false in any ordered comparison, so a range check must be phrased to refuse it. -9.9
    // lies just on the near side of the default -10.
    for (const float z : {nan, inf, -inf, 5.0f, -9.9f, -1e9f}) {
        MemoryPreferences preferences;
        preferences.SetFloat(PlayerChoices::kZCamera, z);
        EXPECT_EQ(PlayerChoices::Read(preferences).zCamera, -10.0f) << z;
    }
}

TEST(PlayerChoicesTest, TheNameIsCleanedAndCutAsTheHostDoes) {
    MemoryPreferences preferences;
    preferences.SetString(PlayerChoices::kPlayerName, "<b>Ann</b>\x07" + std::string(40, 'x'));
    const std::string name = PlayerChoices::Read(preferences).playerName;
    // Without the angle brackets and the control character, "bAnn/b" is left with 6 characters,
    // and 18 of the 40 x's fill it up to 24. Cutting before cleaning would leave fewer.
    EXPECT_EQ(name, "bAnn/b" + std::string(18, 'x'));
    // Cleaning leaves nothing of this name, and an empty name counts as none.
    preferences.SetString(PlayerChoices::kPlayerName, "<>");
    EXPECT_EQ(PlayerChoices::Read(preferences).playerName, "Player");
}

}  // namespace
}  // namespace felt
