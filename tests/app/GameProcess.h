#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The pixel-cloud binary (PIXEL_CLOUD_BINARY) as a child process in a folder of the test's: it starts in
// that folder, its output (stdout and stderr together) goes to a file there and its data home
// (XDG_DATA_HOME) lies inside it. It inherits the test's environment without a display or a chosen SDL
// video driver, with the stop signals at their defaults and leak checking on under the repository's
// suppressions; environment entries "NAME=value" are added on top. A child still running at the end is
// killed.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Whether the output came to hold the text before the child ended (or three minutes passed).
    bool WaitForOutput(std::string_view text);
    void Signal(int signal) const;
    // Waits for the end (three minutes at most, then kills the child) and returns the wait status.
    int Wait();
    std::string Output() const;

    // The screenshot paths the demo listed, one per line indented by two spaces.
    std::vector<std::filesystem::path> ListedScreenshots() const;

private:
    bool Running();

    std::filesystem::path outputFile;
    pid_t child = -1;
    bool ended = false;
    int status = 0;
};

// The exit code when the child exited, -1 when a signal ended it.
int ExitCode(int waitStatus);

} // namespace testing_support
