// assetgen: draws every picture and synthesises every sound the game loads, or, with --sheet,
// one contact sheet of a deck for a person to look at.
#include <CLI/CLI.hpp>
#include <chrono>
#include <exception>
#include <iostream>

#include "AssetGenerator.h"
#include "ContactSheet.h"

// Returns 0 on success, 1 when the work throws and 2 when the choice between --out and --sheet is
// wrong. --deck and --scale only matter with --sheet; with --out they are accepted and have no
// effect.
int main(int argc, char** argv) {
    CLI::App app{"Draws the pictures and synthesises the sounds of Felt."};
    std::string out;
    std::string sheet;
    std::string deck = "deck_1";
    double scale = 1;
    app.add_option("--out", out, "Folder that receives the asset tree");
    app.add_option("--sheet", sheet, "Write a contact sheet of one deck to this PNG file instead");
    app.add_option("--deck", deck, "Deck of the contact sheet (deck_1 to deck_5)");
    app.add_option("--scale", scale, "Scale of the cards on the contact sheet")->check(CLI::Range(0.1, 2.0));
    // This macro returns from main itself, with CLI11's own exit code, on a bad option or after
    // printing the help.
    CLI11_PARSE(app, argc, argv);
    // The two are equal when both options are given or neither is, so past this point exactly one
    // path is set.
    if (out.empty() == sheet.empty()) {
        std::cerr << "assetgen: give either --out FOLDER or --sheet FILE\n";
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        if (!sheet.empty()) {
            felt::ContactSheet::Write(sheet, deck, scale);
        } else {
            const std::size_t files = felt::AssetGenerator::Run(out);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            std::cout << "assetgen: " << files << " files in " << took.count() << " s\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "assetgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
