/*
 * Draws the game's pictures and synthesises its sounds as files under one root folder. Run works
 * in two phases: the Add methods fill a shared Plan with jobs and add up the files these will
 * write, then JobRunner carries the jobs out. Because the count is made while planning, a job that
 * gains or loses a file needs its count changed with it. Jobs outlive the loops that make them, so
 * they capture what they need by value, and none reads a file that another writes.
 */
#include "AssetGenerator.h"

#include <set>
#include <string>

#include "BoardPainter.h"
#include "CardPainter.h"
#include "DeckEdgePainter.h"
#include "DeckMenuPainter.h"
#include "FeedbackPainter.h"
#include "ListRowPainter.h"
#include "MenuPainter.h"
#include "MenuTable.h"
#include "PanelPainter.h"
#include "ShellPainter.h"
#include "SoundSynth.h"
#include "TutorialPainter.h"
#include "WavFile.h"
#include "catalogue/Inventory.h"
#include "services/ServiceSettings.h"
#include "table/Constants.h"

namespace felt {

namespace {

using UIStyle = Constants::UIStyle;
using UILanguage = Constants::UILanguage;

// The suffixes of the card picture copies' folders, as the game's texture cache looks them up.
constexpr std::string_view LARGE = "@2x";
constexpr std::string_view SMALL = "@0.5x";

// Menus and panels are drawn once for each style listed here; a style left out gets no pictures of
// its own.
constexpr UIStyle STYLES[] = {UIStyle::Classic, UIStyle::Golden};
constexpr UILanguage LANGUAGES[] = {UILanguage::English, UILanguage::French};

// Resource paths carry no extension: "Cards/Classic/1_club" becomes Cards/Classic/1_club.png under
// the root. The ending is appended as text, so a dot already in the name stays. The path must be
// relative, as joining an absolute one would drop the root.
std::filesystem::path PngOf(const std::filesystem::path& root, const std::string& resourcePath) {
    return root / (resourcePath + ".png");
}

}  // namespace

std::size_t AssetGenerator::Run(const std::filesystem::path& root) {
    Plan plan;
    AddCards(plan, root);
    AddBoards(plan, root);
    AddFeedback(plan, root);
    AddMenus(plan, root);
    AddPanels(plan, root);
    AddTutorial(plan, root);
    AddShell(plan, root);
    AddSounds(plan, root);
    // No file is written before this call; up to here the plan holds only closures and a count.
    JobRunner::RunAll(plan.jobs);
    return plan.files;
}

// Walks the decks in inventory order and keeps each path at its first appearance. The set answers
// whether a path is new, while the vector keeps the order, so the result does not depend on
// sorting. A back shared by a whole deck is listed once, right after the front of the first card
// that uses it.
std::vector<std::string> AssetGenerator::CardImagePaths() {
    const Inventory inventory;
    std::vector<std::string> paths;
    std::set<std::string> seen;
    const auto add = [&](const std::string& path) {
        if (seen.insert(path).second) paths.push_back(path);
    };
    for (const DeckDefinition* deck : inventory.allDeckDefinitions) {
        for (const CardDefinition& card : deck->cardDefinitions) {
            add(card.front_image_path);
            add(card.back_image_path);
        }
    }
    return paths;
}

void AssetGenerator::AddCards(Plan& plan, const std::filesystem::path& root) {
    // The tarot decks share most faces with the standard decks, so each distinct path is drawn once.
    for (const std::string& path : CardImagePaths()) {
        plan.jobs.push_back([root, path] {
            // The base copy is what the game loads by default; a large window takes the double one,
            // a small one the half, so that no screen draws a card far from its own size.
            Picture large = CardPainter::Paint(path);
            // The card is painted once, at double size, and the other copies are scaled down from
            // it: the base is half of the large picture and the small one half of the base, a
            // quarter of the large.
            large.Save(PngOf(root, "Cards" + std::string(LARGE) + "/" + path));
            Picture base = large.Scaled(0.5);
            base.Save(PngOf(root, "Cards/" + path));
            Picture small = base.Scaled(0.5);
            small.Save(PngOf(root, "Cards" + std::string(SMALL) + "/" + path));
            // A blurred picture carries no detail a larger copy would keep.
            CardPainter::Blurred(base).Save(PngOf(root, "BlurCards/" + path));
            CardPainter::Blurred(small).Save(PngOf(root, "BlurCards" + std::string(SMALL) + "/" + path));
        });
        // Three sharp copies and two blurred ones: 100 distinct paths would add 100 jobs but 500
        // files.
        plan.files += 5;
    }
}

void AssetGenerator::AddBoards(Plan& plan, const std::filesystem::path& root) {
    for (const auto background : {Constants::UIBackground::Green, Constants::UIBackground::Red}) {
        const std::string name(Constants::ToString(background));
        plan.jobs.push_back([root, name] { BoardPainter::Paint(name).Save(PngOf(root, "Boards/" + name)); });
        ++plan.files;
    }
    // The deck's edge does not depend on the background, so it stands outside the loop: two boards
    // and one edge make three files.
    plan.jobs.push_back([root] { DeckEdgePainter::Paint().Save(PngOf(root, "Table/DeckEdge")); });
    ++plan.files;
}

void AssetGenerator::AddFeedback(Plan& plan, const std::filesystem::path& root) {
    plan.jobs.push_back([root] {
        FeedbackPainter::Target().Save(PngOf(root, "Table/Target"));
        FeedbackPainter::HandIndicator().Save(PngOf(root, "Table/HandIndicator"));
        DeckMenuPainter::Background().Save(PngOf(root, "UI/DeckMenu/Background"));
        DeckMenuPainter::Button().Save(PngOf(root, "UI/DeckMenu/Button"));
    });
    // One job writes all four pictures, so the count rises by four and not by one.
    plan.files += 4;
}

void AssetGenerator::AddMenus(Plan& plan, const std::filesystem::path& root) {
    for (const UIStyle style : STYLES) {
        const std::string styleName(Constants::ToString(style));
        for (const UILanguage language : LANGUAGES) {
            for (const MenuTable::Sprite& card : MenuTable::Cards()) {
                // The capture copies the sprite itself, not the loop's reference to it, so the job
                // does not depend on the list still being there when it runs.
                plan.jobs.push_back([=] {
                    MenuPainter::Card(style, language, card)
                        .Save(PngOf(root, MenuTable::CardPath(style, language, card)));
                });
            }
            for (const MenuTable::Sprite& window : MenuTable::Windows()) {
                plan.jobs.push_back([=] {
                    MenuPainter::Window(style, language, window)
                        .Save(PngOf(root, MenuTable::WindowPath(style, language, window)));
                    // Each window is painted a second time at the upright height rather than
                    // stretched. The flag in the path has to go with that height, or the two
                    // pictures would overwrite each other or swap places.
                    MenuPainter::Window(style, language, window, MenuPainter::UPRIGHT_WINDOW_HEIGHT)
                        .Save(PngOf(root, MenuTable::WindowPath(style, language, window, true)));
                });
            }
            // Counted once per language, outside the sprite loops, with windows doubled for their
            // upright copy: 10 cards and 6 windows would give 10 + 2 * 6 = 22 files.
            plan.files += MenuTable::Cards().size() + 2 * MenuTable::Windows().size();
        }
        // These two pictures depend on the style alone, so they are planned outside the language
        // loop; inside it they would be drawn and counted twice.
        plan.jobs.push_back([=] {
            ListRowPainter::RoomButton(style).Save(PngOf(root, "UI/RoomButtons/" + styleName));
            ListRowPainter::DeckRow(style).Save(PngOf(root, "UI/Deck/" + styleName));
        });
        plan.files += 2;
    }
}

void AssetGenerator::AddPanels(Plan& plan, const std::filesystem::path& root) {
    for (const UIStyle style : STYLES) {
        for (const PanelPictures::Kind kind : PanelPictures::STYLED) {
            plan.jobs.push_back(
                [=] { PanelPainter::Paint(kind, style).Save(PngOf(root, PanelPictures::PathOf(kind, style))); });
            ++plan.files;
        }
    }
    // The highlights take no style and are drawn once, after the loop over the styles.
    plan.jobs.push_back([root] {
        PanelPainter::EntryHighlight().Save(PngOf(root, std::string(PanelPictures::ENTRY_HIGHLIGHT)));
        PanelPainter::ButtonHighlight().Save(PngOf(root, std::string(PanelPictures::BUTTON_HIGHLIGHT)));
    });
    plan.files += 2;
}

void AssetGenerator::AddTutorial(Plan& plan, const std::filesystem::path& root) {
    for (int page = 1; page <= TutorialPainter::PAGES; ++page) {
        // The pictures have no words: both languages get the same one, drawn once.
        plan.jobs.push_back([root, page] {
            Picture picture = TutorialPainter::Paint(page);
            for (const UILanguage language : LANGUAGES) {
                picture.Save(PngOf(root, "Tutorial/" + std::string(Constants::ToString(language)) + "/" +
                                             std::to_string(page)));
            }
        });
        // One job per page writes a file for each language, so with two languages 3 pages would
        // mean 3 jobs and 6 files.
        plan.files += std::size(LANGUAGES);
    }
}

void AssetGenerator::AddShell(Plan& plan, const std::filesystem::path& root) {
    plan.jobs.push_back([root] {
        ShellPainter::Pin().Save(PngOf(root, "UI/Pin"));
        // The address comes from default-made settings and is fixed in the picture, so a change of
        // that default needs the picture generated again.
        ShellPainter::ShareCode(ServiceSettings{}.storePageAddress).Save(PngOf(root, "UI/QRCode"));
    });
    plan.files += 2;
}

void AssetGenerator::AddSounds(Plan& plan, const std::filesystem::path& root) {
    for (const std::string_view name : SoundSynth::Names()) {
        // Copying the name copies only a view, so the characters behind it must live until the
        // jobs have run; the card paths, in contrast, are copied whole.
        plan.jobs.push_back([root, name] {
            // The file must state the rate the samples were made for, or the sound would play at
            // another pitch and length.
            WavFile::Write(root / "Sounds" / (std::string(name) + ".wav"), SoundSynth::Make(name),
                           SoundSynth::RATE);
        });
        ++plan.files;
    }
}

}  // namespace felt
