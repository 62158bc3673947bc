// The web build's libc leaves posix_spawnp out, since a page starts no programs; this stand-in says so, as
// its other process calls do. engine::DesktopAddressOpener, the engine's default opener until the page
// installs its own, links against it and reports the failure as on a desktop without the program.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}
