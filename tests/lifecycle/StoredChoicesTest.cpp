// The player's choices across runs: a phone that stores them in its preferences file, and a second
// phone built afterwards on the same file, which starts with them; a damaged file starts on the
// defaults and is written clean again; the phone's device token kept in the file; the seat grace
// read from it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "app/FeltApp.h"
#include "menus/UIManager.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/DeviceToken.h"
#include "ui/FilePreferences.h"
#include "ui/PlayerChoices.h"
#include "ui/StoredPreferences.h"

namespace felt {
namespace {

namespace fs = std::filesystem;

class StoredChoicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "felt-choices-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        options_.room.listenAddress = "127.0.0.1";
        options_.room.port = 0;
        options_.preferencesFile = folder_ / "preferences";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A phone on the file, past its first frame: the sign-in answered and the preferences loaded.
    std::unique_ptr<FeltApp> Start() {
        auto app = std::make_unique<FeltApp>(1600, 800, nullptr, options_);
        app->Step(1.0f / 60);
        return app;
    }
    static StoredPreferences& PreferencesOf(FeltApp& app) { return *app.Phone().GetScene().Get<StoredPreferences>(); }

    fs::path folder_;
    ShellOptions options_;
};

TEST_F(StoredChoicesTest, ASecondPhoneOnTheSameFileStartsWithTheStoredChoices) {
    {
        auto first = Start();
        EXPECT_EQ(first->Phone().Manager().languageSelection, "English");
        PlayerChoices{"Zoë", "Classic", "Green", "French", "Mauve", "Enabled", 0}.Store(PreferencesOf(*first));
        PreferencesOf(*first).SetInt("hasOpenSettings", 3);
    }
    auto second = Start();
    const SceneManager& manager = second->Phone().Manager();
    EXPECT_EQ(manager.playerName, "Zoë");
    EXPECT_EQ(manager.cardSelection, "Classic");
    EXPECT_EQ(manager.boardSelection, "Green");
    EXPECT_EQ(manager.languageSelection, "French");
    EXPECT_EQ(manager.colorSelection, "Mauve");
    EXPECT_EQ(manager.postProcessingSelection, "Enabled");
    EXPECT_EQ(PreferencesOf(*second).GetInt("hasOpenSettings", 0), 3);
    // The menus show them: the stored board behind them, the cards in the stored language and style.
    const UIManager& menus = *second->Phone().GetScene().Get<UIManager>();
    EXPECT_EQ(menus.background.front().texturePath, "Boards/Green");
    ASSERT_FALSE(menus.uiCards.empty());
    EXPECT_EQ(menus.uiCards.front()->language, Constants::UILanguage::French);
    EXPECT_EQ(menus.uiCards.front()->style, Constants::UIStyle::Classic);
    EXPECT_EQ(PreferencesOf(*second).GetFloat(PlayerChoices::kZCamera, 0), manager.zCamera);
}

TEST_F(StoredChoicesTest, ADamagedFileStartsOnTheDefaultsAndIsWrittenCleanAgain) {
    std::ofstream(options_.preferencesFile, std::ios::binary) << std::string("\x7f" "ELF\0\0\x01garbage", 14);
    auto app = Start();
    EXPECT_EQ(app->Phone().Manager().playerName, "Player");
    EXPECT_EQ(app->Phone().Manager().languageSelection, "English");
    // A new device token and then the camera's zoom, as the menus were entered, rewrote the file
    // whole. (The file holds a secret now, so a failure does not print it.)
    std::ifstream in(options_.preferencesFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(std::regex_match(text.str(), std::regex("# Felt preferences\ns deviceToken=[0-9a-f]{32}\nf zCamera=-10\n")));
}

// The file is outside input: whatever is stored under the token's key that is not 32 hexadecimal
// digits is replaced by a new token, which a phone started again on the file then rejoins with.
TEST_F(StoredChoicesTest, APhoneRejoinsWithTheStoredDeviceTokenAndReplacesABadOne) {
    const std::string kept = "0123456789abcdefABCDEF0123456789";
    {
        FilePreferences(options_.preferencesFile).SetString(DeviceToken::kPreferenceKey, kept);
        EXPECT_EQ(Start()->Phone().Session().DeviceToken(), kept);
    }
    for (const std::string bad : {"0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                                  "0123456789abcdef0123456789abcdeg", " 123456789abcdef0123456789abcdef", ""}) {
        SCOPED_TRACE(bad);
        FilePreferences(options_.preferencesFile).SetString(DeviceToken::kPreferenceKey, bad);
        std::string made;
        {
            auto phone = Start();
            made = phone->Phone().Session().DeviceToken();
            EXPECT_TRUE(DeviceToken::IsWellFormed(made));
            EXPECT_EQ(FilePreferences(options_.preferencesFile).GetString(DeviceToken::kPreferenceKey, ""), made);
        }
        EXPECT_EQ(Start()->Phone().Session().DeviceToken(), made);
    }
    // A secret: the file is for its owner only.
    struct stat status {};
    ASSERT_EQ(::stat(options_.preferencesFile.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// The seat grace is the command line's, else the file's (written by hand, decimal or whole),
// else the default; what is not 0 to an hour in the file is ignored.
TEST_F(StoredChoicesTest, TheSeatGraceComesFromTheCommandLineOrElseTheFile) {
    struct Case {
        const char* stored;  // the file's line, or nothing
        std::optional<float> given;
        float expected;
    };
    const Case cases[] = {
        {"", std::nullopt, 90},
        {"f seatGrace=30.5", std::nullopt, 30.5f},
        {"i seatGrace=0", std::nullopt, 0},
        {"f seatGrace=30", 5.0f, 5},
        {"f seatGrace=-1", std::nullopt, 90},
        {"i seatGrace=3601", std::nullopt, 90},
        {"s seatGrace=soon", std::nullopt, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::ofstream(options_.preferencesFile, std::ios::binary) << "# Felt preferences\n" << c.stored << "\n";
        options_.seatGrace = c.given;
        EXPECT_EQ(Start()->Phone().Session().Limits().seatGrace, c.expected);
    }
}

}  // namespace
}  // namespace felt
