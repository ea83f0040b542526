// A throwaway assets folder for drawing tests: plain pictures of one colour written as PNG files
// under their resource paths, so a test knows exactly which pixels a sprite should leave.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "platform/math/Color.h"

namespace felt::test {

class PictureFolder {
  public:
    explicit PictureFolder(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
    }
    ~PictureFolder() { std::filesystem::remove_all(root_); }

    const std::filesystem::path& Root() const { return root_; }

    // A w x h picture of one colour at resource path `path`.
    void Add(const std::string& path, Color color, int w = 50, int h = 70) const {
        const std::filesystem::path file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, color.R8(), color.G8(), color.B8(), color.A8()));
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
    }

    // A w x h picture in four quarters of the colours `quarters` (top left, top right, bottom
    // left, bottom right), so that a picture drawn turned or mirrored shows it.
    void AddQuarters(const std::string& path, const Color (&quarters)[4], int w = 60, int h = 80) const {
        const std::filesystem::path file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int k = 0; k < 4; ++k) {
            const SDL_Rect quarter{k % 2 == 0 ? 0 : w / 2, k < 2 ? 0 : h / 2, w / 2, h / 2};
            const Color c = quarters[k];
            SDL_FillRect(surface, &quarter, SDL_MapRGBA(surface->format, c.R8(), c.G8(), c.B8(), c.A8()));
        }
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
    }

  private:
    std::filesystem::path root_;
};

}  // namespace felt::test
