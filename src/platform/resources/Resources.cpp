#include "platform/resources/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/resources/TablePictures.h"

namespace felt {

void Resources::SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Resources::FontClose::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

Resources::~Resources() {
    fonts_.clear();
    if (fontsReady_) TTF_Quit();
}

std::filesystem::path Resources::DefaultRoot() {
    std::filesystem::path base = std::filesystem::current_path();
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    if (!base.has_filename()) base = base.parent_path();  // "build/bench/" names the folder itself
    // Beside the program in a build folder or one above it (build/bench); installed, the program
    // is in <prefix>/bin and its assets in <prefix>/share/felt/assets.
    for (const auto& candidate :
         {base / "assets", base.parent_path() / "assets", base.parent_path() / "share" / "felt" / "assets"})
        if (std::filesystem::is_directory(candidate)) return candidate;
    return base / "assets";
}

void Resources::SetFolderFinder(std::string folder, FolderFinder find) {
    finderFolder_ = std::move(folder);
    find_ = std::move(find);
}

namespace {
// "<root>/<folder>/<name>/<picture>" split at its slashes; false for a path of another form.
bool SplitFound(std::string_view path, std::string_view folder, std::string_view& root, std::string_view& name,
                std::string_view& picture) {
    const auto first = path.find('/');
    if (first == std::string_view::npos || path.substr(first + 1, folder.size() + 1) != std::string(folder) + "/")
        return false;
    root = path.substr(0, first);
    const std::string_view rest = path.substr(first + folder.size() + 2);
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    name = rest.substr(0, slash);
    picture = rest.substr(slash + 1);
    // One plain name each: nothing in a path may climb out of the found folder.
    return !name.empty() && !picture.empty() && picture.find('/') == std::string_view::npos && picture != ".." &&
           name != ".." && picture != "." && name != ".";
}
}  // namespace

std::optional<std::filesystem::path> Resources::FileOf(std::string_view path) const {
    std::string_view root, name, picture;
    if (!find_ || !SplitFound(path, finderFolder_, root, name, picture))
        return root_ / (std::string(path) + ".png");
    const std::optional<std::filesystem::path> folder = find_(std::string(name));
    if (!folder) return std::nullopt;
    // Found folders hold the sharp copies only.
    const std::string sharp = root.starts_with("Blur") ? "Cards" + std::string(root.substr(9)) : std::string(root);
    return *folder / sharp / (std::string(picture) + ".png");
}

bool Resources::MayComeLater(std::string_view path) const {
    std::string_view root, name, picture;
    return find_ && SplitFound(path, finderFolder_, root, name, picture) && !FileOf(path);
}

Resources::SurfacePtr Resources::Load(std::string_view path) const {
    const std::optional<std::filesystem::path> found = FileOf(path);
    const std::filesystem::path file = found.value_or(std::filesystem::path());
    SDL_Surface* loaded = found && std::filesystem::is_regular_file(file) ? IMG_Load(file.c_str()) : nullptr;
    if (loaded == nullptr) loaded = TablePictures::Make(path);
    if (loaded == nullptr) return nullptr;
    // One pixel layout for every picture, so that renderers and tests read them alike.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return SurfacePtr(converted);
}

SDL_Surface* Resources::GetPicture(std::string_view path) {
    if (const auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
    if (MayComeLater(path)) return nullptr;
    SDL_Surface* picture = pictures_.emplace(std::string(path), Load(path)).first->second.get();
    loadedPictures_ += picture != nullptr;
    missingPictures_ += picture == nullptr;
    return picture;
}

bool Resources::HasPictureFile(std::string_view path) const {
    const std::optional<std::filesystem::path> file = FileOf(path);
    return file && std::filesystem::is_regular_file(*file);
}

void Resources::Preload(const std::vector<std::string>& paths) {
    std::vector<std::string> wanted;
    for (const std::string& path : paths)
        if (pictures_.find(path) == pictures_.end() && std::find(wanted.begin(), wanted.end(), path) == wanted.end() &&
            !MayComeLater(path))
            wanted.push_back(path);
    if (wanted.size() < 2) return;
    // Decoding is most of a picture's cost, and each decodes alone; the picture reader is set up
    // here first, as its own set-up is not made for several threads.
    IMG_Init(IMG_INIT_PNG);
    std::vector<SurfacePtr> loaded(wanted.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < wanted.size();) loaded[i] = Load(wanted[i]);
    };
    const std::size_t helpers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), 4) - 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::min(helpers, wanted.size() - 1); ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        loadedPictures_ += loaded[i] != nullptr;
        missingPictures_ += loaded[i] == nullptr;
        pictures_.emplace(std::move(wanted[i]), std::move(loaded[i]));
    }
}

void Resources::ReleasePicture(std::string_view path) {
    // A missing picture stays known as missing, so that it is not looked for again.
    if (const auto it = pictures_.find(path); it != pictures_.end() && it->second != nullptr) pictures_.erase(it);
}

_TTF_Font* Resources::GetFont(std::string_view path, int pointSize) {
    auto key = std::make_pair(std::string(path), pointSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (!fontsReady_) fontsReady_ = TTF_Init() == 0;
    const std::filesystem::path file = root_ / (std::string(path) + ".ttf");
    _TTF_Font* font = fontsReady_ && std::filesystem::is_regular_file(file)
                          ? TTF_OpenFont(file.c_str(), pointSize)
                          : nullptr;
    return fonts_.emplace(std::move(key), FontPtr(font)).first->second.get();
}

}  // namespace felt
