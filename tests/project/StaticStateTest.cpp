#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A variable that outlives every call, found in a source file: a static member or local, or a variable at
// namespace scope.
struct StaticVariable {
    std::string file; // relative to the source root
    std::string name;
};

// The line without its string literals and its comment, so that neither reads as code.
std::string CodeOf(const std::string& line) {
    std::string code;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
                code += c;
            }
        } else if (c == '"') {
            inString = true;
            code += c;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else {
            code += c;
        }
    }
    return code;
}

// A declaration's type (what comes before the name) inside a parameter list, or holding an initialiser,
// makes the name a parameter or the line a function's: not a variable.
bool IsVariableType(const std::string& type) {
    int open = 0;
    for (const char c : type) {
        open += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
    return open == 0 && type.find('=') == std::string::npos;
}

// The variable a line declares with static storage, if it does: "static" and not constant, or at column 0
// (namespace scope, where the sources do not indent) and neither constant nor a declaration of another kind.
std::optional<std::string> StaticVariableOn(const std::string& line) {
    static const std::regex staticMember(
        R"(^\s*static\s+(?:inline\s+)?(?!constexpr\b|const\b)(.*?)\b(\w+)\s*(?:\{[^;]*\}|=[^;]*)?;\s*$)");
    static const std::regex namespaceScope(
        R"(^(?!(?:inline\s+)?(?:constexpr|const|using|namespace|class|struct|union|enum|template|typedef|extern|friend)\b)([A-Za-z_].*?)\s*\b([\w:]+)\s*(?:\{[^;]*\}|=[^;]*)?;\s*$)");
    const std::string code = CodeOf(line);
    std::smatch match;
    if ((std::regex_search(code, match, staticMember) || std::regex_search(code, match, namespaceScope)) &&
        IsVariableType(match[1])) {
        return match[2];
    }
    return std::nullopt;
}

std::vector<StaticVariable> StaticVariablesUnder(const std::vector<std::string>& roots) {
    std::vector<StaticVariable> found;
    const fs::path source = PIXELCLOUD_SOURCE_DIR;
    for (const std::string& root : roots) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source / root)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), source).generic_string();
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                if (const std::optional<std::string> name = StaticVariableOn(line)) {
                    found.push_back({file, *name});
                }
            }
        }
    }
    return found;
}

// A file of a class and its pair (the header of a source, the source of a header) register a reset when
// either defines an engine::StaticReset.
bool RegistersAReset(const std::string& file) {
    static const std::regex registration(R"(\bStaticReset\s+[\w:]+\s*[({])");
    const fs::path path = fs::path(PIXELCLOUD_SOURCE_DIR) / file;
    for (const char* extension : {".h", ".cpp"}) {
        std::ifstream in(fs::path(path).replace_extension(extension));
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(CodeOf(line), registration)) {
                return true;
            }
        }
    }
    return false;
}

// Static variables that hold nothing of a run, each with the reason.
const std::set<std::pair<std::string, std::string>> HoldNothingOfARun{
    // The registry of resets itself.
    {"engine/core/StaticReset.cpp", "resets"},
    // The engine and the world name themselves current while they live; the count of worlds numbers the
    // runs, so it must go on counting.
    {"engine/loop/Engine.cpp", "current"},
    {"engine/objects/World.cpp", "current"},
    {"engine/objects/World.cpp", "worlds"},
    // Counts changes to scenes; it is only compared with an earlier reading, so it must never repeat.
    {"engine/objects/Scene.h", "contentsChanges"},
    // Makes every temporary file name of the process unique.
    {"engine/core/NoFollowFile.cpp", "made"},
    // The sound library, loaded once so that its error handler stays quiet for the whole process.
    {"engine/sdl/SdlAudioDevice.cpp", "alsa"},
    // References to objects of a world, which read none once that world is gone.
    {"game/core/Singleton.h", "instance"},
    {"game/settings/LocalizationBase.cpp", "current"},
    // The run in which a SaveManager woke, compared with engine::World::runId.
    {"game/core/SaveManager.h", "aliveInRun"},
};

} // namespace

// A service with static state puts it back for the next run through a reset it registers next to that
// state (engine/core/StaticReset.h). A new static without one would carry one run's state into the next,
// unnoticed until something depends on it.
TEST(StaticState, EveryStaticVariableIsResetBetweenRunsOrHoldsNothingOfARun) {
    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> exemptionsUsed;
    for (const StaticVariable& variable : StaticVariablesUnder({"engine", "game"})) {
        const std::pair<std::string, std::string> key{variable.file, variable.name};
        if (HoldNothingOfARun.contains(key)) {
            exemptionsUsed.insert(key);
        } else if (!RegistersAReset(variable.file)) {
            faults.push_back(variable.file + ": static " + variable.name +
                             " has no engine::StaticReset beside it, so the next run would inherit it");
        }
    }
    for (const auto& exemption : HoldNothingOfARun) {
        if (!exemptionsUsed.contains(exemption)) {
            faults.push_back(exemption.first + ": static " + exemption.second +
                             " is listed as holding nothing of a run, and is not there");
        }
    }
    std::string report;
    for (const std::string& fault : faults) {
        report += "\n" + fault;
    }
    EXPECT_TRUE(faults.empty()) << report;
}

// The scan above finds what it must: each kind of declaration once, and nothing that is not a variable.
TEST(StaticState, TheScanTellsStaticVariablesFromOtherDeclarations) {
    struct Case {
        const char* line;
        const char* variable;
    };
    const Case cases[] = {
        {"    static inline int screenWidth = defaultWidth;", "screenWidth"},
        {"    static std::vector<std::function<void()>> queue;", "queue"},
        {"    static inline std::array<bool, 2> down{};", "down"},
        {"std::function<void()> commitListener;", "commitListener"},
        {"State state = Seeded(Random::defaultSeed);", "state"},
        {"bool Application::isEditor = false;", "Application::isEditor"},
        {"LogCapture* activeCapture = nullptr; // set by a capture", "activeCapture"},
        {"    static constexpr int defaultWidth = 1080;", nullptr},
        {"    static const std::regex copyName(R\"(\\d)\");", nullptr},
        {"    static void SetSize(int width, int height);", nullptr},
        {"    static State& Shared();", nullptr},
        {"    template <class T> static void Set(const std::string& key, T value) = delete;", nullptr},
        {"void Destroy(GameObject* object);", nullptr},
        {"LoopEnd RunFrameLoop(Engine& engine, SdlBackend& backend, int maxFrames = 0);", nullptr},
        {"inline const engine::Color Sky{0.74f, 0.89f, 0.98f, 1};", nullptr},
        {"constexpr const char* LockFileName = \"run.lock\";", nullptr},
        {"extern char** environ;", nullptr},
        {"using Json = nlohmann::json;", nullptr},
        {"    float delta = 0;", nullptr},
        {"// std::string remembered;", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> found = StaticVariableOn(c.line);
        if (c.variable) {
            EXPECT_EQ(found, std::optional<std::string>(c.variable)) << c.line;
        } else {
            EXPECT_EQ(found, std::nullopt) << c.line;
        }
    }
}
