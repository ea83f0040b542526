// Folders of card pictures made for a test, in a fresh temporary folder that goes with the
// object: PNG or JPEG pictures of any size in a plain colour (or noise, which does not compress,
// for decks of a given weight), a back, a deck.txt, links.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace felt::test {

class DeckFolderMaker {
  public:
    DeckFolderMaker();
    ~DeckFolderMaker();
    DeckFolderMaker(const DeckFolderMaker&) = delete;
    DeckFolderMaker& operator=(const DeckFolderMaker&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // A folder below the root (made when missing).
    std::filesystem::path Folder(const std::string& name) const;
    // A picture file; `noise` fills it with random pixels so that it keeps its weight as a PNG.
    static void Picture(const std::filesystem::path& file, int width, int height, std::uint32_t rgb = 0x336699,
                        bool noise = false);
    static void Text(const std::filesystem::path& file, const std::string& text);
    // A deck of `cards` small pictures "card_N.png" and a back.
    std::filesystem::path Deck(const std::string& name, int cards) const;

  private:
    std::filesystem::path root_;
};

}  // namespace felt::test
