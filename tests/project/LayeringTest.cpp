#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// The game's folders from the bottom up, as docs/conventions.md ("Layering") writes them: one entry a rank,
// the folders of a rank separated by commas. A folder includes only folders of a lower rank; the folders of
// one rank include none of each other.
const std::vector<std::string> GameRanks{
    "core",     "picture", "import",  "panels",         "ads",    "gameplay",
    "settings", "ui",      "gallery", "startup, share", "scenes",
};

// The rank of a folder of game/, counted from 1 at the bottom; 0 for a folder the table does not name.
int RankOf(const std::string& folder) {
    static const std::regex separator(", ");
    for (std::size_t rank = 0; rank < GameRanks.size(); ++rank) {
        const std::string& folders = GameRanks[rank];
        for (std::sregex_token_iterator name(folders.begin(), folders.end(), separator, -1), end; name != end;
             ++name) {
            if (*name == folder) {
                return static_cast<int>(rank) + 1;
            }
        }
    }
    return 0;
}

// The folder of game/ a path lies in ("ui" for game/ui/GameScreen.h); empty outside game/.
std::string GameFolderOf(const std::string& path) {
    const fs::path relative = fs::path(path).lexically_relative("game");
    if (relative.empty() || *relative.begin() == ".." || std::next(relative.begin()) == relative.end()) {
        return {};
    }
    return relative.begin()->generic_string();
}

std::string Ranked(const std::string& folder) {
    return folder + " (rank " + std::to_string(RankOf(folder)) + ")";
}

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

// The game's folders are ranked, each including only lower ones, so that the order the conventions give is
// the one the code has.
TEST(Layering, EachGameFolderIncludesOnlyLowerRankedOnes) {
    std::vector<std::string> faults;
    for (const Include& include : IncludesUnder({"game"})) {
        const std::string from = GameFolderOf(include.file);
        const std::string to = include.quoted ? GameFolderOf(include.target) : std::string();
        if (from.empty() || to.empty() || from == to) {
            continue;
        }
        // A folder without a rank is reported once, below.
        if (RankOf(from) != 0 && RankOf(to) >= RankOf(from)) {
            faults.push_back(include.file + " includes " + include.target + ": " + Ranked(from) +
                             " may include only lower ranks, not " + Ranked(to));
        }
    }
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(PIXELCLOUD_SOURCE_DIR) / "game")) {
        const std::string folder = entry.path().filename().generic_string();
        if (entry.is_directory() && RankOf(folder) == 0) {
            faults.push_back("game/" + folder + " has no rank in the layering table");
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The conventions give the order as `core → picture → ... → scenes`, one rank between two arrows.
TEST(Layering, TheConventionsGiveTheOrderOfTheRankTable) {
    std::ifstream in(fs::path(PIXELCLOUD_SOURCE_DIR) / "docs" / "conventions.md");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch documented;
    ASSERT_TRUE(std::regex_search(text, documented, std::regex("`(core → [^`]+)`")))
        << "docs/conventions.md gives no order of the game's folders";
    std::string table = GameRanks.front();
    for (std::size_t rank = 1; rank < GameRanks.size(); ++rank) {
        table += " → " + GameRanks[rank];
    }
    EXPECT_EQ(documented[1].str(), table)
        << "docs/conventions.md gives " << documented[1].str() << "\nthe rank table gives " << table;
}
