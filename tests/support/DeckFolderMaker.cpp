/*
 * Writes picture and text files to disk for tests that need real deck folders. The constructor
 * makes a root folder, Folder and Deck build below it, and the destructor removes the whole tree.
 * Picture and Text are static and create no folders, so the folder of their path must exist
 * already.
 */
#include "support/DeckFolderMaker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <random>

namespace felt::test {

namespace fs = std::filesystem;

DeckFolderMaker::DeckFolderMaker() {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("felt-decks-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(root_);
}

DeckFolderMaker::~DeckFolderMaker() {
    // With an error code remove_all reports a failed removal instead of throwing, which would end
    // the program from a destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path DeckFolderMaker::Folder(const std::string& name) const {
    fs::create_directories(root_ / name);
    return root_ / name;
}

void DeckFolderMaker::Picture(const fs::path& file, int width, int height, std::uint32_t rgb, bool noise) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The seed comes from the arguments alone, so equal calls draw equal noise.
    std::mt19937 random(width * 7919 + height + rgb);
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may exceed 4 * width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = noise ? std::uint32_t(random()) : rgb;
            row[4 * x] = std::uint8_t(colour >> 16);
            row[4 * x + 1] = std::uint8_t(colour >> 8);
            row[4 * x + 2] = std::uint8_t(colour);
            row[4 * x + 3] = 255;
        }
    }
    const std::string extension = file.extension().string();
    if (extension == ".jpg" || extension == ".jpeg")
        IMG_SaveJPG(surface, file.c_str(), 90);
    else
        IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

void DeckFolderMaker::Text(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

fs::path DeckFolderMaker::Deck(const std::string& name, int cards) const {
    const fs::path folder = Folder(name);
    Picture(folder / "back.png", 40, 56, 0x802020);
    // Each card gets its own colour: card 2 is 0x204080 + 0x020406 = 0x224486.
    for (int i = 0; i < cards; ++i)
        Picture(folder / ("card_" + std::to_string(i) + ".png"), 40, 56, 0x204080 + std::uint32_t(i) * 0x010203);
    return folder;
}

}  // namespace felt::test
