/*
 * Tests a store of typed preferences against real files in a temporary folder. The usual path is
 * to write through one store, or to put raw bytes on disk, and then open a new store on the same
 * file, so a value read back must have come through it. Stores made by Open() log into one shared
 * list, whose length tells a quiet start from a damaged one. Damage costs the whole file, and a
 * failed write must leave what is on disk alone. The last test needs no fixture and sets the
 * environment to check the default path.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/prefs/PreferenceFile.h"

namespace felt {
namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary folder, removed with the fixture.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's in place, so the pattern must be a writable
        // string and holds the real path only after the call.
        std::string pattern = (fs::temp_directory_path() / "felt-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "felt" / "preferences";
    }
    void TearDown() override { fs::remove_all(folder_); }

    void WriteRaw(const std::string& bytes) {
        fs::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    std::string ReadRaw() const {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    PreferenceStore Open() {
        // The callback holds this, so a store must not outlive the fixture, and stores opened one
        // after another add to the same list.
        return PreferenceStore(file_, [this](const std::string& line) { logged_.push_back(line); });
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> logged_;
};

TEST_F(PreferenceStoreTest, EveryTypeComesBackInANewStore) {
    // Holds what a line-based key=value file finds hard: a line break, the escape character
    // itself, a control byte, an equals sign and a letter of more than one byte.
    const std::string awkward = "Zoë \\ the \"first\"\nline two\tand\x01 = more";
    {
        PreferenceStore store = Open();
        EXPECT_FALSE(store.StartedDamaged());
        EXPECT_TRUE(store.SetString("playerName", awkward));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetInt("hasOpenSettings", 3));
        // The lowest int has no positive counterpart, so a reader that parsed the digits first and
        // then negated them would overflow.
        EXPECT_TRUE(store.SetInt("lowest", std::numeric_limits<int>::min()));
        EXPECT_TRUE(store.SetFloat("zCamera", -10.3f));
        EXPECT_TRUE(store.SetFloat("tiny", 1e-30f));
    }
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetString("playerName"), awkward);
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetInt("hasOpenSettings"), 3);
    EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("zCamera"), -10.3f);  // exactly, not nearly
    EXPECT_EQ(store.GetFloat("tiny"), 1e-30f);
    // Another type under the key, or no key, reads as nothing.
    EXPECT_EQ(store.GetInt("playerName"), std::nullopt);
    EXPECT_EQ(store.GetString("zCamera"), std::nullopt);
    EXPECT_EQ(store.GetFloat("missing"), std::nullopt);
    EXPECT_TRUE(logged_.empty());
}

TEST_F(PreferenceStoreTest, AMissingFileMeansNothingStoredAndNoLogLine) {
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetString("playerName"), std::nullopt);
    EXPECT_FALSE(store.StartedDamaged());
    EXPECT_TRUE(logged_.empty());
    EXPECT_FALSE(fs::exists(file_));  // reading writes nothing
}

TEST_F(PreferenceStoreTest, ADamagedFileStartsOnDefaultsWithOneLineAndIsRewrittenCleanly) {
    const std::string good = "# Felt preferences\ns playerName=Ann\n";
    // The cases built on good begin with a sound playerName line, so a reader that kept the lines
    // before the fault would still return Ann. A last line without its line break is damage even
    // if it parses, as a number may have lost digits: 35 cut short reads as 3. In the binary case
    // the explicit length carries the string past its NUL byte.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut mid-line", good + "i hasOpenSettings=3"},
        {"cut to nothing", ""},
        {"no header", "s playerName=Ann\n"},
        {"binary", std::string("# Felt preferences\n\0\xff\xfe\x01garbage\n", 29)},
        {"unknown type", good + "q what=1\n"},
        {"int too large", good + "i hasOpenSettings=99999999999999999999\n"},
        {"not a float", good + "f zCamera=-10x\n"},
        {"infinite float", good + "f zCamera=inf\n"},
        {"not-a-number float", good + "f zCamera=nan\n"},
        {"bad escape", good + "s other=a\\q\n"},
        {"bad key", good + "s bad key=1\n"},
        {"key twice", good + "s playerName=Bob\n"},
        {"huge", good + "s big=" + std::string(PreferenceFile::kMaxBytes, 'a') + "\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        logged_.clear();
        WriteRaw(bytes);
        {
            PreferenceStore store = Open();
            EXPECT_TRUE(store.StartedDamaged());
            EXPECT_EQ(store.GetString("playerName"), std::nullopt);  // nothing half-read
            ASSERT_EQ(logged_.size(), 1u);
            EXPECT_NE(logged_[0].find(file_.string()), std::string::npos);
            EXPECT_TRUE(store.SetInt("hasOpenTutorial", 3));
        }
        // The whole text is compared: the write starts from an empty store, so neither Ann nor the
        // damaged bytes may survive it.
        EXPECT_EQ(ReadRaw(), "# Felt preferences\ni hasOpenTutorial=3\n");
        const PreferenceStore again = Open();
        EXPECT_FALSE(again.StartedDamaged());
        EXPECT_EQ(again.GetInt("hasOpenTutorial"), 3);
    }
}

TEST_F(PreferenceStoreTest, SomethingThatIsNotAFileIsNotReadAndNotReplaced) {
    // A folder, and a pipe (which, opened blocking, would hang the start).
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"folder", [this] { fs::create_directories(file_); }},
        {"pipe", [this] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(folder_ / "felt");
        fs::create_directories(folder_ / "felt");
        make();
        // Looks at the type without opening the path, which would block on the pipe, and without
        // following a link.
        const auto type = fs::symlink_status(file_).type();
        logged_.clear();
        PreferenceStore store = Open();
        EXPECT_TRUE(store.StartedDamaged());
        EXPECT_EQ(logged_.size(), 1u);
        // The write leaves it in place: it fails with a log line, the value lasts for the run.
        EXPECT_FALSE(store.SetInt("hasOpenSettings", 3));
        // Here a false return means the value did not reach the disk, not that the store dropped
        // it.
        EXPECT_EQ(store.GetInt("hasOpenSettings"), 3);
        EXPECT_EQ(logged_.size(), 2u);
        EXPECT_EQ(fs::symlink_status(file_).type(), type);
    }
}

TEST_F(PreferenceStoreTest, AWriteGoesThroughASymbolicLinkToItsFile) {
    const fs::path real = folder_ / "dotfiles" / "felt-preferences";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << "# Felt preferences\ns playerName=Ann\n";
    fs::create_directories(file_.parent_path());
    fs::create_symlink(real, file_);
    PreferenceStore store = Open();
    EXPECT_EQ(store.GetString("playerName"), "Ann");
    EXPECT_TRUE(store.SetString("playerName", "Bob"));
    // A rename onto the link's own path would put a plain file in place of the link. The next
    // check alone would not notice, since that file would give Bob too; the two together show that
    // the linked file was rewritten.
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(Open().GetString("playerName"), "Bob");
}

TEST_F(PreferenceStoreTest, ADeviceInPlaceOfTheFileIsRefusedWithoutReadingIt) {
    // /dev/zero never ends: read unbounded, it would take all memory.
    const PreferenceStore store(fs::path("/dev/zero"), [this](const std::string& line) { logged_.push_back(line); });
    EXPECT_TRUE(store.StartedDamaged());
    EXPECT_EQ(logged_.size(), 1u);
}

TEST_F(PreferenceStoreTest, AWriteCutShortBeforeTheRenameLeavesTheOldFileWhole) {
    {
        PreferenceStore store = Open();
        ASSERT_TRUE(store.SetString("playerName", "Ann"));
        ASSERT_TRUE(store.SetString("colorSelection", "Blue"));
    }
    const std::string before = ReadRaw();
    {
        PreferenceStore store = Open();
        store.beforeRename = [] { return false; };  // as a crash between the flush and the rename
        EXPECT_FALSE(store.SetString("playerName", "Bob"));
        EXPECT_EQ(logged_.size(), 1u);
    }
    EXPECT_EQ(ReadRaw(), before);
    // Needs a new store, since one whose write failed can go on answering with the unsaved value.
    PreferenceStore store = Open();
    EXPECT_EQ(store.GetString("playerName"), "Ann");
    EXPECT_EQ(store.GetString("colorSelection"), "Blue");
    EXPECT_FALSE(store.StartedDamaged());
    // The temporary file the cut write left beside it does not stop the next write.
    EXPECT_TRUE(store.SetString("playerName", "Cy"));
    EXPECT_EQ(Open().GetString("playerName"), "Cy");
}

TEST_F(PreferenceStoreTest, ValuesThatCannotBeStoredAreRefused) {
    PreferenceStore store = Open();
    EXPECT_FALSE(store.SetString("", "x"));
    // As a line this would be s a=b=x, which can also be read as key a with value b=x. A line
    // break in a key would split the entry in two.
    EXPECT_FALSE(store.SetString("a=b", "x"));
    EXPECT_FALSE(store.SetString("line\nbreak", "x"));
    EXPECT_FALSE(store.SetString(std::string(PreferenceStore::kMaxKeyBytes + 1, 'k'), "x"));
    EXPECT_FALSE(store.SetString("big", std::string(PreferenceStore::kMaxStringBytes + 1, 'x')));
    // The reader treats inf and nan as damage, so storing one would cost the whole file at the
    // next start.
    EXPECT_FALSE(store.SetFloat("zCamera", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(store.SetFloat("zCamera", std::nanf("")));
    EXPECT_FALSE(fs::exists(file_));
    // The refused calls above must not have used up entries, or the last of these would fail. The
    // keys k0, k1 and so on are distinct, so each call adds one.
    for (std::size_t i = 0; i < PreferenceStore::kMaxEntries; ++i) ASSERT_TRUE(store.SetInt("k" + std::to_string(i), 1));
    EXPECT_FALSE(store.SetInt("oneTooMany", 1));
    EXPECT_EQ(Open().GetInt("k0"), 1);  // the fullest file still reads back
}

TEST(PreferenceStoreDefaultFileTest, FollowsXdgConfigHomeThenHome) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        // Copies the text, because the pointer from getenv may not hold after setenv. Unset stays
        // apart from empty.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto config = keep("XDG_CONFIG_HOME"), home = keep("HOME");
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_EQ(PreferenceStore::DefaultFile(), fs::path("/xdg/felt/preferences"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(PreferenceStore::DefaultFile(), fs::path("/home/ann/.config/felt/preferences"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(PreferenceStore::DefaultFile(), fs::path("/home/ann/.config/felt/preferences"));
    ::unsetenv("HOME");
    EXPECT_EQ(PreferenceStore::DefaultFile(), fs::path());
    // The environment belongs to the whole process, so later tests would see these values. The
    // checks above are EXPECT and not ASSERT, so a failed one still reaches this point.
    config ? ::setenv("XDG_CONFIG_HOME", config->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace felt
