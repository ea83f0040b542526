// The pictures and fonts of the game by resource path ("Cards/Classic/1_club" is the file
// Cards/Classic/1_club.png below the assets folder). Nothing is read before it is first asked
// for, and nothing twice while it is kept: a game loads only the pictures it shows, and lets a
// picture go once a texture holds its pixels. A path with no file is
// remembered as missing; the few plain shapes the table draws itself (TablePictures) stand in
// for files that an artist may add later.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
struct _TTF_Font;

namespace felt {

class Resources {
  public:
    explicit Resources(std::filesystem::path root);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    // The assets folder beside the running program (or one level up, for tools in sub-folders).
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    // The picture in 32-bit RGBA, or none when there is no such picture.
    SDL_Surface* GetPicture(std::string_view path);
    // Reads the pictures of `paths` that are not loaded yet, several at a time (the first frame of
    // a game needs a dozen at once).
    void Preload(const std::vector<std::string>& paths);
    // Whether the picture's file is there, without reading it.
    bool HasPictureFile(std::string_view path) const;
    // Frees a loaded picture whose pixels now live elsewhere (in a texture); asked for again, it
    // is read again.
    void ReleasePicture(std::string_view path);
    // Pictures that do not come with the game (the decks players made): a path "<root>/<folder>/
    // <name>/<picture>" with this `folder` is the file <found>/<root>/<picture>.png, where <found>
    // is what `find` gives for <name> ("Cards@2x/Own/<digest>/queen" is <deck's folder>/Cards@2x/
    // queen.png; the blurred roots take the sharp copies). While `find` gives none (a deck still
    // on its way), such a picture is not remembered as missing, so that it shows once it is there.
    using FolderFinder = std::function<std::optional<std::filesystem::path>(const std::string& name)>;
    void SetFolderFinder(std::string folder, FolderFinder find);
    // Whether the picture is missing only because its folder is not there yet.
    bool MayComeLater(std::string_view path) const;
    // The font file "Fonts/DejaVuSans" at a point size, or none.
    _TTF_Font* GetFont(std::string_view path, int pointSize);
    // Pictures read so far (one let go and read again counts twice).
    std::size_t LoadedPictureCount() const { return loadedPictures_; }
    // Paths asked for that have no picture, neither a file nor a stand-in (each counted once).
    std::size_t MissingPictureCount() const { return missingPictures_; }

  private:
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    struct FontClose {
        void operator()(_TTF_Font* font) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
    using FontPtr = std::unique_ptr<_TTF_Font, FontClose>;

    SurfacePtr Load(std::string_view path) const;
    // The file of a picture path: below the assets folder, or in a found folder (none while
    // that folder is not there).
    std::optional<std::filesystem::path> FileOf(std::string_view path) const;

    std::filesystem::path root_;
    std::string finderFolder_;
    FolderFinder find_;
    std::map<std::string, SurfacePtr, std::less<>> pictures_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    bool fontsReady_ = false;
    std::size_t loadedPictures_ = 0;
    std::size_t missingPictures_ = 0;
};

}  // namespace felt
