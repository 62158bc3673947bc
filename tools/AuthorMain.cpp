// The authoring tool behind ./author.

#include "engine/loop/Engine.h"
#include "tools/Authoring.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int UsageExit = 2;

int Usage() {
    std::fputs(
        "usage: author draw PATH...      draw pixel-art sources (.txt files, or folders of them) into\n"
        "                                PNG sprites beside them\n"
        "       author generate FILE...  rebuild the palettes and grids of picture database files from\n"
        "                                their sprites\n",
        stderr);
    return UsageExit;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "author: %s\n", error.c_str());
    return 1;
}

int Draw(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::vector<std::filesystem::path> sources = tools::Authoring::Sources(path);
        if (sources.empty()) {
            return Fail(path + ": no pixel-art sources (.txt) there");
        }
        for (const std::filesystem::path& source : sources) {
            std::vector<std::filesystem::path> written;
            const game::DataResult result = tools::Authoring::Draw(source, source.parent_path(), written);
            if (!result.ok) {
                return Fail(result.error);
            }
            for (const std::filesystem::path& file : written) {
                std::printf("drew %s\n", file.c_str());
            }
        }
    }
    return 0;
}

int Generate(const std::vector<std::string>& files) {
    engine::Engine engine;
    for (const std::string& file : files) {
        const game::DataResult result = tools::Authoring::Generate(file);
        if (!result.ok) {
            return Fail(result.error);
        }
        std::printf("generated %s\n", file.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string command = argv[1];
    const std::vector<std::string> paths(argv + 2, argv + argc);
    if (command == "draw") {
        return Draw(paths);
    }
    if (command == "generate") {
        return Generate(paths);
    }
    return Usage();
}
