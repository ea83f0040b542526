/*
 * Builds, stores and finds deck folders on disk. Add and KeepReceived check a deck's files in
 * memory and pass them to Install, which fills a hidden work folder and renames it to its final
 * name. Prepare does the same checks on a folder already in place and writes into it directly.
 * Lookups go through ReadManifest, since a readable manifest is what marks a folder as a deck;
 * every writer therefore writes it after the files and copies. FolderOf searches the cache first,
 * then the added decks through List, which may itself run Prepare.
 */
#include "catalogue/OwnDeckStore.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "catalogue/DeckFolder.h"
#include "platform/resources/CardPictureCopies.h"
#include "platform/resources/Sha256.h"

namespace felt {

namespace fs = std::filesystem;

namespace {

// An unset, empty or relative value is passed over in favour of the home folder:
// XDG_DATA_HOME="data" with HOME=/home/u gives /home/u/.local/share. Without HOME the path is
// relative to the current directory.
fs::path FromVariable(const char* variable, const char* homeRelative) {
    if (const char* value = std::getenv(variable); value != nullptr && *value == '/') return fs::path(value);
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / homeRelative;
}

bool WriteFile(const fs::path& file, const void* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // Closing flushes what is still buffered, so it has to come before good(): a disk that fills
    // up at the last moment then counts as a failed write.
    out.close();
    return out.good();
}

// A fresh folder beside `target` for it to be built in.
fs::path WorkFolder(const fs::path& target) {
    // The leading dot makes List skip a half-built folder, and sharing the target's parent lets a
    // plain rename finish the job. For decks/Tarot the result is like decks/.Tarot.part-123; the
    // random number keeps two builds of the same deck apart.
    std::random_device random;
    return target.parent_path() / ("." + target.filename().string() + ".part-" + std::to_string(random()));
}

}  // namespace

OwnDeckStore OwnDeckStore::FromEnvironment() {
    return OwnDeckStore(FromVariable("XDG_DATA_HOME", ".local/share") / "felt" / "decks",
                        FromVariable("XDG_CACHE_HOME", ".cache") / "felt" / "decks");
}

bool OwnDeckStore::Install(const OwnDeck& deck, const std::map<std::string, std::vector<std::uint8_t>>& files,
                           const fs::path& target, std::string& error) {
    std::error_code failed;
    // This result is not tested by itself: the work folder below needs the same parent, so its own
    // creation reports the failure.
    fs::create_directories(target.parent_path(), failed);
    const fs::path work = WorkFolder(target);
    fs::create_directories(work, failed);
    if (failed) {
        error = work.string() + ": cannot be made";
        return false;
    }
    // Every failure after the work folder exists leaves through here, so that no partial folder
    // stays behind. remove_all overwrites `failed`, so a message taken from it has to be built
    // before the call, as the rename below does in its argument.
    const auto give_up = [&](std::string why) {
        error = std::move(why);
        fs::remove_all(work, failed);
        return false;
    };
    for (const OwnDeck::File* file : deck.Files()) {
        const auto found = files.find(file->name);
        if (found == files.end()) return give_up(file->name + ": missing");
        // A name that Files() gives more than once is written the first time and left alone after
        // that.
        if (!fs::exists(work / file->name) && !WriteFile(work / file->name, found->second.data(), found->second.size()))
            return give_up((work / file->name).string() + ": cannot be written");
        std::string why;
        if (!CardPictureCopies::Write(found->second, work, file->Stem(), why)) return give_up(file->name + ": " + why);
    }
    const std::string manifest = deck.Manifest();
    if (!WriteFile(work / kManifest, manifest.data(), manifest.size()))
        return give_up((work / kManifest).string() + ": cannot be written");
    // The deck appears under its final name in one step, manifest included. On POSIX a rename onto
    // a folder that holds something fails, so a target that turned up meanwhile is kept and the
    // work folder is removed.
    fs::rename(work, target, failed);
    if (failed) return give_up(target.string() + ": " + failed.message());
    return true;
}

std::optional<OwnDeck> OwnDeckStore::Add(const fs::path& folder, std::string& error) const {
    std::optional<DeckFolder::Contents> contents = DeckFolder::Read(folder, error);
    if (!contents) return std::nullopt;
    std::error_code failed;
    // canonical gives the folder its real name: the path "./Tarot/" has an empty filename(), while
    // its canonical form ends in "Tarot". A symbolic link yields the name of the folder it points
    // to.
    const std::string name = fs::canonical(folder, failed).filename().string();
    const fs::path target = decks_ / name;
    // symlink_status looks at the entry itself, so a link pointing nowhere also counts as a name
    // already taken.
    if (fs::exists(fs::symlink_status(target))) {
        error = target.string() + ": a deck of that name is already there";
        return std::nullopt;
    }
    if (!Install(contents->deck, contents->files, target, error)) return std::nullopt;
    return contents->deck;
}

// A manifest that is missing or over the size limit reaches FromManifest as empty text. The reason
// for a refusal is dropped; callers learn just that there is no deck.
std::optional<OwnDeck> OwnDeckStore::ReadManifest(const fs::path& folder) {
    const std::vector<std::uint8_t> bytes = ReadDeckFile(folder, std::string(kManifest));
    std::string ignored;
    return OwnDeck::FromManifest(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), ignored);
}

std::vector<std::uint8_t> OwnDeckStore::ReadDeckFile(const fs::path& folder, const std::string& name) {
    std::error_code failed;
    const fs::path file = folder / name;
    // An empty result can mean a missing file, something other than a regular file, one over the
    // limit or one with no bytes; a file of exactly kMaxFileBytes is still read. When the size
    // cannot be had, file_size returns the largest possible value, which fails the comparison too.
    if (!fs::is_regular_file(file, failed) || fs::file_size(file, failed) > OwnDeck::kMaxFileBytes) return {};
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Works in the folder itself, without a work folder. After a failure the copies already written
// stay, but a folder that had no manifest still has none, so the next List tries it again.
std::optional<OwnDeck> OwnDeckStore::Prepare(const fs::path& folder, std::string& error) const {
    std::optional<DeckFolder::Contents> contents = DeckFolder::Read(folder, error);
    if (!contents) return std::nullopt;
    for (const OwnDeck::File* file : contents->deck.Files()) {
        std::string why;
        if (!CardPictureCopies::Write(contents->files.at(file->name), folder, file->Stem(), why)) {
            error = file->name + ": " + why;
            return std::nullopt;
        }
    }
    // The manifest comes last and whole, by a rename: a folder without one is not a deck yet.
    const std::string manifest = contents->deck.Manifest();
    const fs::path part = folder / (std::string(kManifest) + ".part");
    std::error_code failed;
    if (!WriteFile(part, manifest.data(), manifest.size())) {
        error = part.string() + ": cannot be written";
        return std::nullopt;
    }
    fs::rename(part, folder / kManifest, failed);
    if (failed) {
        error = (folder / kManifest).string() + ": " + failed.message();
        return std::nullopt;
    }
    return std::move(contents->deck);
}

std::vector<OwnDeckStore::Installed> OwnDeckStore::List() const {
    std::vector<Installed> decks;
    std::error_code failed;
    // A decks folder that is missing or cannot be opened gives an empty list. Calls in the body
    // share `failed`, but increment overwrites it before the condition is tested, so trouble with
    // one entry does not end the walk.
    for (fs::directory_iterator it(decks_, failed), end; !failed && it != end; it.increment(failed)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".") || !it->is_directory(failed)) continue;
        std::optional<OwnDeck> deck = ReadManifest(it->path());
        std::string refused;
        // Preparing is for folders with no manifest. One whose manifest is there but does not read
        // is left out of the list and its files are not touched.
        if (!deck && !fs::exists(it->path() / kManifest, failed)) deck = Prepare(it->path(), refused);
        if (deck) decks.push_back({name, it->path(), std::move(*deck)});
    }
    // Directory order is unspecified, so the list is sorted; the comparison is by character code,
    // which puts "Zoo" before "apple".
    std::sort(decks.begin(), decks.end(), [](const Installed& a, const Installed& b) { return a.folderName < b.folderName; });
    return decks;
}

std::optional<OwnDeckStore::Installed> OwnDeckStore::Find(const std::string& folderName) const {
    // Each search is a full List, with its manifest reads and possibly a Prepare that writes to
    // disk. The list is a temporary of this loop, so the match can be moved out of it.
    for (Installed& installed : List())
        if (installed.folderName == folderName) return std::move(installed);
    return std::nullopt;
}

std::optional<fs::path> OwnDeckStore::FolderOf(const std::string& hash) const {
    // The hash becomes part of a path below, so its form is checked before any path is built from
    // it.
    if (!Sha256::IsDigest(hash)) return std::nullopt;
    // The folder's name is not enough: the deck read from its manifest must give the same digest.
    // This costs one manifest read, whereas List goes through all the added decks.
    if (const std::optional<OwnDeck> deck = ReadManifest(cache_ / hash); deck && deck->Hash() == hash) return cache_ / hash;
    for (const Installed& installed : List())
        if (installed.deck.Hash() == hash) return installed.folder;
    return std::nullopt;
}

bool OwnDeckStore::KeepReceived(const OwnDeck& deck, const std::map<std::string, std::vector<std::uint8_t>>& files,
                                std::string& error) const {
    if (std::string broken = deck.BrokenLimit(); !broken.empty()) {
        error = broken;
        return false;
    }
    for (const OwnDeck::File* file : deck.Files()) {
        const auto found = files.find(file->name);
        // The size is compared first, so data of the wrong length is not hashed. Entries of
        // `files` that the deck does not name are ignored and not stored.
        if (found == files.end() || found->second.size() != file->size || Sha256::Of(found->second) != file->hash) {
            error = file->name + ": does not match its digest";
            return false;
        }
        // A matching digest shows that these are the bytes the deck names, not that they make an
        // acceptable picture, hence this second check.
        if (std::string broken = DeckFolder::CheckPicture(file->name, found->second); !broken.empty()) {
            error = broken;
            return false;
        }
    }
    const fs::path target = cache_ / deck.Hash();
    std::error_code failed;
    // A folder left there without its manifest is a transfer that never ended.
    if (fs::exists(target, failed)) {
        // The digest names the folder, so receiving the same deck again finds it here and writes
        // nothing.
        if (ReadManifest(target)) return true;
        // Install ends in a rename, which would fail on a folder that still has files in it.
        fs::remove_all(target, failed);
    }
    return Install(deck, files, target, error);
}

}  // namespace felt
