// Lists every file of the asset tree with the job that makes it, and makes them all: card
// faces and backs of the catalogue (sharp under "Cards/", blurred under "BlurCards/"), boards,
// menu sprites, list rows, in-game panels, tutorial pictures and sounds. Files are named by resource path
// plus ".png" or ".wav", which is how the game's resource loader finds them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "JobRunner.h"

namespace felt {

class AssetGenerator {
  public:
    // Writes the tree under `root` and returns the number of files written.
    static std::size_t Run(const std::filesystem::path& root);

  private:
    struct Plan {
        std::vector<JobRunner::Job> jobs;
        std::size_t files = 0;
    };
    // The distinct image paths of all decks, faces and backs, in catalogue order.
    static std::vector<std::string> CardImagePaths();
    static void AddCards(Plan& plan, const std::filesystem::path& root);
    static void AddBoards(Plan& plan, const std::filesystem::path& root);
    static void AddFeedback(Plan& plan, const std::filesystem::path& root);
    static void AddMenus(Plan& plan, const std::filesystem::path& root);
    static void AddPanels(Plan& plan, const std::filesystem::path& root);
    static void AddTutorial(Plan& plan, const std::filesystem::path& root);
    static void AddShell(Plan& plan, const std::filesystem::path& root);
    static void AddSounds(Plan& plan, const std::filesystem::path& root);
};

}  // namespace felt
