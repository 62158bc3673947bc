/*
 * Parses the command line and runs the game: a parse error prints the usage to stderr and returns
 * 2, help prints it to stdout and returns 0.
 */
#include "app/Game.h"
#include "app/Options.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "pixel-cloud: " << parsed.error << "\n\n" << app::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::Usage();
        return 0;
    }
    return app::Game(parsed.options, PIXELCLOUD_CONTENT_DIR).Run();
}
