#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;   // relative to the source root
    std::string folder; // the including file's folder
    std::string target; // as written between the quotes or brackets
    bool quoted;
};

std::vector<Include> IncludesUnder(const std::vector<std::string>& roots) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    const fs::path source = PIXELCLOUD_SOURCE_DIR;
    for (const std::string& root : roots) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), source).generic_string();
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (std::regex_search(line, match, directive)) {
                    found.push_back(
                        {file, fs::path(file).parent_path().generic_string(), match[2], match[1] == "\""});
                }
            }
        }
    }
    return found;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsSdl(const Include& include) {
    return StartsWith(include.target, "SDL") || StartsWith(include.target, "engine/sdl/");
}

const std::vector<std::string> SourceRoots{"engine", "game", "app", "tools", "bench", "tests"};

} // namespace

// The engine knows no game, the game and the engine's core know no SDL: that is what lets the same game run
// headless in tests and on another backend.
TEST(Layering, EngineKnowsNoGameAndOnlyTheBackendKnowsSdl) {
    std::vector<std::string> faults;
    for (const Include& include : IncludesUnder(SourceRoots)) {
        const bool inEngine = StartsWith(include.file, "engine/");
        const bool inBackend = StartsWith(include.file, "engine/sdl/");
        const bool inGame = StartsWith(include.file, "game/");
        const bool ofOutside = include.quoted && !StartsWith(include.target, "engine/");
        if (inEngine && ofOutside) {
            faults.push_back(include.file + " includes " + include.target +
                             ": the engine includes only itself");
        }
        if ((inGame || (inEngine && !inBackend)) && IsSdl(include)) {
            faults.push_back(include.file + " includes " + include.target + ": only engine/sdl may use SDL");
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Folders depend on each other in one direction only, so each can be read, tested and replaced from the
// bottom up.
TEST(Layering, NoTwoFoldersIncludeEachOther) {
    std::map<std::pair<std::string, std::string>, std::string> example;
    for (const Include& include : IncludesUnder(SourceRoots)) {
        const std::string target = fs::path(include.target).parent_path().generic_string();
        if (include.quoted && target != include.folder && !target.empty()) {
            example.emplace(std::pair{include.folder, target}, include.file + " includes " + include.target);
        }
    }
    std::set<std::string> faults;
    for (const auto& [edge, where] : example) {
        const auto back = example.find({edge.second, edge.first});
        if (back != example.end() && edge.first < edge.second) {
            faults.insert(edge.first + " and " + edge.second + " include each other: " + where + "; " +
                          back->second);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}
