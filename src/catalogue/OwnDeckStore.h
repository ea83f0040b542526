// Where own decks live on this device. The decks a player added are folders under the data
// folder ($XDG_DATA_HOME/felt/decks, or ~/.local/share/felt/decks), named as the player chose;
// the decks received from a host are kept under the cache folder ($XDG_CACHE_HOME/felt/decks, or
// ~/.cache/felt/decks) by their digest. Either kind of folder holds the deck's files, the
// three copies of every picture the game draws (CardPictureCopies) and, written last, the deck's
// manifest: a folder without a manifest is not a deck yet, so a failed add or a transfer cut off
// half-way leaves nothing that looks like one. Adding and receiving build the deck in a folder of
// their own beside the final one and rename it into place only once it is whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/OwnDeck.h"

namespace felt {

class OwnDeckStore {
  public:
    OwnDeckStore(std::filesystem::path decksFolder, std::filesystem::path cacheFolder)
        : decks_(std::move(decksFolder)), cache_(std::move(cacheFolder)) {}
    // The folders the environment gives (XDG_DATA_HOME, XDG_CACHE_HOME, HOME).
    static OwnDeckStore FromEnvironment();

    static constexpr std::string_view kManifest = "deck.manifest";

    const std::filesystem::path& DecksFolder() const { return decks_; }
    const std::filesystem::path& CacheFolder() const { return cache_; }

    // Checks the folder and copies it in under its own name, with the copies of its pictures.
    // None, with a one-line `error` and nothing left behind, when a check fails or a deck of that
    // name is already there.
    std::optional<OwnDeck> Add(const std::filesystem::path& folder, std::string& error) const;

    struct Installed {
        std::string folderName;
        std::filesystem::path folder;
        OwnDeck deck;
    };
    // The added decks, by folder name. A folder put into the decks folder by hand is checked and
    // given its copies and manifest the first time it is listed; one that fails a check is left
    // out (Prepare, or --add-deck, says why).
    std::vector<Installed> List() const;
    // Checks a folder of the decks folder and writes its copies and, last, its manifest into it.
    std::optional<OwnDeck> Prepare(const std::filesystem::path& folder, std::string& error) const;
    std::optional<Installed> Find(const std::string& folderName) const;

    // The folder of the deck with this digest: an added one, or a received one in the cache;
    // none when this device holds no such whole deck.
    std::optional<std::filesystem::path> FolderOf(const std::string& hash) const;
    // The received deck's files, checked against the deck (sizes, digests, pictures), kept in the
    // cache under the deck's digest. False with `error` otherwise, and nothing kept.
    bool KeepReceived(const OwnDeck& deck, const std::map<std::string, std::vector<std::uint8_t>>& files,
                      std::string& error) const;

    // The manifest of a folder, if it holds a whole deck.
    static std::optional<OwnDeck> ReadManifest(const std::filesystem::path& folder);
    // One file of a whole deck's folder, read whole; empty when it is missing.
    static std::vector<std::uint8_t> ReadDeckFile(const std::filesystem::path& folder, const std::string& name);

  private:
    // Writes the files, their copies and last the manifest into `target` through a folder beside it.
    static bool Install(const OwnDeck& deck, const std::map<std::string, std::vector<std::uint8_t>>& files,
                        const std::filesystem::path& target, std::string& error);

    std::filesystem::path decks_;
    std::filesystem::path cache_;
};

}  // namespace felt
