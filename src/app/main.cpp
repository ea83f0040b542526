// The felt program: parses the command line and runs the chosen mode.
#include <CLI/CLI.hpp>
#include <iostream>

#include "table/Constants.h"

int main(int argc, char** argv) {
    CLI::App app{"Felt: several phones on one network become one card table."};
    bool showVersion = false;
    app.add_flag("--version", showVersion, "Print the version and exit");
    CLI11_PARSE(app, argc, argv);

    if (showVersion) {
        std::cout << felt::Constants::APP_VERSION << "\n";
        return 0;
    }
    std::cout << "Felt " << felt::Constants::APP_VERSION << "\n";
    return 0;
}
