// The felt program: parses the command line and runs the chosen mode.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/ScreenshotMode.h"
#include "app/WindowMode.h"
#include "platform/resources/Resources.h"
#include "table/Constants.h"

namespace {

// "1600x800" into its two numbers; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Felt: several phones on one network become one card table."};
    bool showVersion = false;
    std::string screenshot;
    std::string size = "1600x800";
    std::string assets;
    int frames = 0;
    app.add_flag("--version", showVersion, "Print the version and exit");
    app.add_option("--screenshot", screenshot,
                   "Draw one frame of the table offscreen into this PNG file and exit");
    app.add_option("--size", size, "Width x height of the window or the screenshot, in pixels")
        ->capture_default_str();
    app.add_option("--assets", assets, "The assets folder (default: the one beside the program)");
    app.add_option("--frames", frames, "Close the window after this many frames (0: when it is closed)");
    CLI11_PARSE(app, argc, argv);

    if (showVersion) {
        std::cout << felt::Constants::APP_VERSION << "\n";
        return 0;
    }
    int width = 0, height = 0;
    if (!ParseSize(size, width, height)) {
        std::cerr << "felt: --size wants WIDTHxHEIGHT, such as 1600x800\n";
        return 2;
    }
    const std::filesystem::path root =
        assets.empty() ? felt::Resources::DefaultRoot() : std::filesystem::path(assets);
    if (!screenshot.empty()) return felt::ScreenshotMode::Run(screenshot, width, height, root);
    return felt::WindowMode::Run(width, height, root, frames);
}
