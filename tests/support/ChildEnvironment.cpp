/*
 * Puts together the block of variables for a child process. The test's own entries go in first,
 * and this process's variables are then added only under names not yet taken. The resulting vector
 * owns the texts; the pointer array made from it merely refers to them, so the vector must outlive
 * that array and stay unchanged meanwhile.
 */
#include "tests/support/ChildEnvironment.h"

#include <algorithm>
#include <string_view>

extern char** environ;

namespace testing_support {

namespace {

// Without an equals sign, find gives npos and the whole entry counts as the name.
std::string_view VariableName(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

} // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& entries) {
    std::vector<std::string> environment{"LSAN_OPTIONS=suppressions=" + std::string(PIXELCLOUD_SOURCE_DIR) +
                                         "/scripts/lsan-suppressions.txt"};
    environment.insert(environment.end(), entries.begin(), entries.end());
    // Copies: the environment grows below, and views of its texts would not survive that.
    std::vector<std::string> replaced{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    for (const std::string& entry : environment) {
        replaced.emplace_back(VariableName(entry));
    }
    // Only inherited variables are filtered, so a DISPLAY given in entries still reaches the
    // child.
    for (char** variable = environ; *variable; ++variable) {
        if (std::find(replaced.begin(), replaced.end(), VariableName(*variable)) == replaced.end()) {
            environment.emplace_back(*variable);
        }
    }
    return environment;
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace testing_support
