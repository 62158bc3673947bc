#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// The commands of ./author, given the words after the program's name:
//   draw PATH...                 pixel-art sources (.txt files, or folders of them) to PNG sprites beside
//   them generate FILE...             picture database files' palettes and grids rebuilt from their sprites
//   check [CONTENT]              every fault of the content the game ships (ContentCheck)
//   preview PNG [--out FILE]     the picture as a level shows it (Preview); NAME-preview.png by default
// What they did goes to out, faults and usage to err.
class AuthorCommands {
public:
    static constexpr int Done = 0;
    static constexpr int Failed = 1;
    static constexpr int UsageError = 2;

    // contentFolder is what check takes without an argument, and where preview finds the level's settings.
    explicit AuthorCommands(std::filesystem::path contentFolder);

    // Needs no current engine: the commands that need one make their own.
    int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) const;

private:
    std::filesystem::path contentFolder;
};

} // namespace tools
