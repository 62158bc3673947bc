/*
 * Spawns the game with its output redirected to a file, then follows it by polling: Running
 * collects the exit status without blocking, and Output rereads the whole file at each call. Wait
 * and WaitForOutput both build on these and share one time limit. Once ended is set the child has
 * been reaped, so neither Running nor the destructor waits for it again.
 */
#include "tests/app/GameProcess.h"

#include "tests/support/ChildEnvironment.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

constexpr auto Patience = std::chrono::minutes(3);
constexpr auto PollInterval = std::chrono::milliseconds(20);

std::filesystem::path FreshOutputFile(const std::filesystem::path& folder) {
    // Numbers the files across the test process, so two games started in one folder don't
    // overwrite each other's output.
    static int count = 0;
    return folder / ("pixel-cloud-output-" + std::to_string(++count) + ".txt");
}

} // namespace

GameProcess::GameProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment)
    : outputFile(FreshOutputFile(folder)) {
    std::vector<std::string> argumentTexts{PIXEL_CLOUD_BINARY};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> given{"XDG_DATA_HOME=" + (folder / "data-home").string()};
    // The caller's entries follow the default data home in the list.
    given.insert(given.end(), environment.begin(), environment.end());
    std::vector<std::string> environmentTexts = ChildEnvironment(given);
    std::vector<char*> argv = NullTerminated(argumentTexts);
    std::vector<char*> envp = NullTerminated(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these actions in the order added, so after the change of folder a
    // relative output path would be resolved from the new one.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicating the descriptor, rather than opening the file twice, gives both streams one file
    // offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    // Ignored signals stay ignored across an exec, so a test runner that ignores one of these
    // would otherwise pass that on to the game.
    posix_spawnattr_setsigdefault(&attributes, &stopSignals);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    // The signal mask is inherited as well; an empty one lets the stop signals reach the game.
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const int error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno. Throwing from the constructor also
    // means the destructor doesn't run, so it never signals a child that wasn't started.
    if (error != 0) {
        throw std::runtime_error("cannot start " + argumentTexts[0]);
    }
}

GameProcess::~GameProcess() {
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
}

bool GameProcess::Running() {
    // With WNOHANG, waitpid returns 0 while the child still runs, and its pid once it has ended.
    if (!ended && waitpid(child, &status, WNOHANG) == child) {
        ended = true;
    }
    return !ended;
}

bool GameProcess::WaitForOutput(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (Output().find(text) == std::string::npos) {
        if (!Running() || std::chrono::steady_clock::now() > deadline) {
            // Reads once more, because the child may have written the text between the last read
            // and its end.
            return Output().find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

void GameProcess::Signal(int signal) const {
    kill(child, signal);
}

int GameProcess::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (Running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The loop goes on after the kill until Running has reaped the child, so the returned
            // status shows the signal and ExitCode gives -1.
            kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return status;
}

std::string GameProcess::Output() const {
    std::stringstream text;
    text << std::ifstream(outputFile).rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> GameProcess::ListedScreenshots() const {
    std::vector<std::filesystem::path> listed;
    std::istringstream lines(Output());
    for (std::string line; std::getline(lines, line);) {
        // Only absolute paths count: "  /tmp/a.png" is listed as "/tmp/a.png", while other
        // indented lines are passed over.
        if (line.starts_with("  /")) {
            listed.emplace_back(line.substr(2));
        }
    }
    return listed;
}

int ExitCode(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

} // namespace testing_support
