/*
 * Opens an admitted address by starting a separate program with it and returning without waiting.
 * The children started are kept in a list, and each later Open, and the destructor, collects those
 * that have ended and logs the ones that failed.
 */
#include "engine/platform/DesktopAddressOpener.h"

#include "engine/runtime/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine {

DesktopAddressOpener::DesktopAddressOpener(std::vector<std::string> configuredAddresses,
                                           std::string openerProgram)
    : addresses(std::move(configuredAddresses)), program(std::move(openerProgram)) {}

DesktopAddressOpener::~DesktopAddressOpener() {
    // This does not wait: a child still running carries on after the opener is gone.
    ReapEnded();
}

bool DesktopAddressOpener::Open(const std::string& address) {
    ReapEnded();
    if (!addresses.Admits(address)) {
        return false;
    }
    // Its own process group keeps a Ctrl-C meant for the game away from the browser it starts.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group numbered by its own process id.
    posix_spawnattr_setpgroup(&attributes, 0);
    std::string programArgument = program;
    std::string addressArgument = address;
    char* const arguments[] = {programArgument.data(), addressArgument.data(), nullptr};
    pid_t child = 0;
    // The program is looked up on PATH, and no shell parses the address. The error number is the
    // return value, not errno.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Log::Error("Addresses: cannot start " + program + " to open \"" + address +
                   "\": " + std::strerror(error));
        return false;
    }
    running.push_back({child, address});
    return true;
}

void DesktopAddressOpener::ReapEnded() {
    std::erase_if(running, [this](const Child& child) {
        int status = 0;
        const pid_t ended = waitpid(child.process, &status, WNOHANG);
        // Zero means the child is still running, so it stays in the list for the next pass.
        if (ended == 0) {
            return false;
        }
        // A failed waitpid returns -1 and leaves no status to read, so that entry is dropped
        // without a log.
        if (ended == child.process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Error("Addresses: " + program + " could not open \"" + child.address + "\" (" +
                       (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                          : std::string("killed by a signal")) +
                       ")");
        }
        return true;
    });
}

} // namespace engine
