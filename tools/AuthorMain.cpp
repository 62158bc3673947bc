// The authoring tool behind ./author.

#include "tools/AuthorCommands.h"

#include <iostream>
#include <string>
#include <vector>

// Starting at argv + 1 drops the program's name; the returned code becomes the exit status.
int main(int argc, char** argv) {
    const tools::AuthorCommands commands(PIXELCLOUD_CONTENT_DIR);
    return commands.Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
