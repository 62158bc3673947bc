#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reliability {

struct ChildOptions {
    // The program first, then its arguments.
    std::vector<std::string> arguments;
    // RLIMIT_FSIZE for the child, with SIGXFSZ ignored, so writes past it fail as on a full disk.
    std::optional<rlim_t> fileSizeLimit;
    // Root ignores file permissions; with this set, a child of root runs without the capabilities that let
    // it (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER), so permissions bite as for any player.
    bool obeyFilePermissions = false;
};

// A program started for a reliability probe, with the test's environment less any display and with the
// repository's leak suppressions. Its stdout and stderr are pipes the test reads, never files, so a fault
// the probe gives the child's disk cannot touch them. A child still running at the end is killed.
class ChildProcess {
public:
    explicit ChildProcess(const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads what the child has written, waiting at most the time given for more.
    void Read(std::chrono::milliseconds patience = std::chrono::milliseconds(0));
    // Whether stderr came to hold the text before the child ended or the time passed.
    bool WaitForError(std::string_view text, std::chrono::seconds patience = std::chrono::seconds(60));
    void Signal(int signal) const;
    // Reads to the end of both pipes and returns the wait status; after two minutes the child is killed.
    int Wait();

    const std::string& standardOutput() const { return output; }
    const std::string& standardError() const { return errors; }

private:
    pid_t child = -1;
    int outputPipe = -1;
    int errorPipe = -1;
    std::string output;
    std::string errors;
    bool reaped = false;
    int status = 0;
};

bool RunsAsRoot();

// The exit code when the child exited, -1 when a signal ended it.
int ExitCode(int waitStatus);

// The lines of text that start with the prefix.
std::vector<std::string> LinesStartingWith(const std::string& text, std::string_view prefix);

} // namespace reliability
