/*
 * Runs a program as a child process and gathers its two output streams in memory. The constructor
 * makes the pipes and forks; the child half sets up its descriptors, signals, limits and
 * capabilities before it execs. No background thread reads, so the strings grow only while Read
 * runs, directly or through WaitForError and Wait. A pipe descriptor of -1 means that the stream
 * has ended, and the waiting loops stop on it. The reaped flag keeps the destructor from
 * signalling a pid whose status Wait has already collected.
 */
#include "tests/reliability/ChildProcess.h"

#include "tests/support/ChildEnvironment.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>

namespace reliability {

namespace {

constexpr auto Patience = std::chrono::minutes(2);

// Root keeps after exec what its bounding and inheritable sets hold, so the capabilities that override file
// permissions go from both.
bool DropPermissionOverrides() {
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
            return false;
        }
    }
    // Pid 0 means the calling thread. Version 3 spreads each set over two 32-bit structs, so both
    // are read, changed and written back; permitted and effective return as they were.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, sets) != 0) {
        return false;
    }
    for (__user_cap_data_struct& set : sets) {
        set.inheritable = 0;
    }
    return syscall(SYS_capset, &header, sets) == 0;
}

// Between fork and exec: only calls that are safe in the child of a process that may have threads.
[[noreturn]] void BecomeChild(const ChildOptions& options, int outputWrite, int errorWrite, char** argv,
                              char** envp) {
    // dup2 leaves close-on-exec off on the copies, so they outlive execve while the pipes' own
    // descriptors close there.
    dup2(outputWrite, STDOUT_FILENO);
    dup2(errorWrite, STDERR_FILENO);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    // Ignored signals and the signal mask pass through execve, so what the test process had set is
    // undone first. This must come before the block below, which ignores SIGXFSZ again.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
        sigaction(signal, &fallback, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (options.fileSizeLimit) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, nullptr);
        const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(126);
        }
    }
    if (options.obeyFilePermissions && geteuid() == 0 && !DropPermissionOverrides()) {
        _exit(126);
    }
    execve(argv[0], argv, envp);
    // Reached only when execve fails. _exit skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
}

// Makes one read of at most 4096 bytes. At the end of the stream or on a real error it closes the
// descriptor and sets the caller's variable to -1; EINTR and EAGAIN leave it open for a later try.
void AppendAvailable(int& descriptor, std::string& text) {
    char buffer[4096];
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        ::close(descriptor);
        descriptor = -1;
    }
}

} // namespace

ChildProcess::ChildProcess(const ChildOptions& options) {
    // All allocation happens before fork, because in the child another thread's heap lock could
    // stay held for good.
    std::vector<std::string> argumentTexts = options.arguments;
    std::vector<std::string> environmentTexts = testing_support::ChildEnvironment();
    std::vector<char*> argv = testing_support::NullTerminated(argumentTexts);
    std::vector<char*> envp = testing_support::NullTerminated(environmentTexts);
    int outputFds[2];
    int errorFds[2];
    if (pipe2(outputFds, O_CLOEXEC) != 0 || pipe2(errorFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make the pipes for " + argumentTexts.at(0));
    }
    // The parent closes its write ends right after this; if it kept them, its reads would never
    // meet the end of the stream.
    child = fork();
    if (child == 0) {
        BecomeChild(options, outputFds[1], errorFds[1], argv.data(), envp.data());
    }
    ::close(outputFds[1]);
    ::close(errorFds[1]);
    outputPipe = outputFds[0];
    errorPipe = errorFds[0];
    if (child < 0) {
        throw std::runtime_error("cannot start " + argumentTexts.at(0));
    }
}

ChildProcess::~ChildProcess() {
    if (!reaped) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    for (int descriptor : {outputPipe, errorPipe}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

void ChildProcess::Read(std::chrono::milliseconds patience) {
    pollfd pipes[2] = {{outputPipe, POLLIN, 0}, {errorPipe, POLLIN, 0}};
    // poll skips negative descriptors, so one closed pipe does no harm, but with both closed it
    // would just sleep out the patience.
    if (outputPipe < 0 && errorPipe < 0) {
        return;
    }
    if (poll(pipes, 2, static_cast<int>(patience.count())) <= 0) {
        return;
    }
    // Any event counts, not only POLLIN: a hang-up is how the end of the stream shows, and the
    // read then closes the pipe.
    if (pipes[0].revents != 0) {
        AppendAvailable(outputPipe, output);
    }
    if (pipes[1].revents != 0) {
        AppendAvailable(errorPipe, errors);
    }
}

bool ChildProcess::WaitForError(std::string_view text, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (errors.find(text) == std::string::npos && errorPipe >= 0 &&
           std::chrono::steady_clock::now() < deadline) {
        Read(std::chrono::milliseconds(50));
    }
    return errors.find(text) != std::string::npos;
}

void ChildProcess::Signal(int signal) const {
    kill(child, signal);
}

int ChildProcess::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // Draining comes before waitpid, since a child blocked on a full pipe would never exit. The
    // kill ends the child and with it its hold on the pipes, which lets the loop finish.
    while (outputPipe >= 0 || errorPipe >= 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
        }
        Read(std::chrono::milliseconds(100));
    }
    if (!reaped) {
        waitpid(child, &status, 0);
        reaped = true;
    }
    return status;
}

bool RunsAsRoot() {
    return geteuid() == 0;
}

int ExitCode(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

std::vector<std::string> LinesStartingWith(const std::string& text, std::string_view prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix)) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace reliability
