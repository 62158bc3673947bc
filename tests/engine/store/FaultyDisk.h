#pragma once

namespace engine {

// Test-only: while a FaultyDisk lives, it is SQLite's default VFS, passing every call through to the real
// default VFS except those the fault breaks. Root ignores file permissions, so this is how tests show a full
// disk or files the player cannot write wherever they run. The -shm is never handed to the real VFS, so
// neither fault lets SQLite change a file that is already there. Close every connection opened under it
// before it is destroyed.
class FaultyDisk {
public:
    enum class Fault {
        // Writes and truncations fail with SQLITE_FULL; the -shm cannot be extended (SQLITE_IOERR_SHMSIZE).
        Full,
        // The -wal opens read-only and the -shm is read-only with no other process holding it, as when both
        // were left behind by a run as another user.
        ReadOnlyCompanions,
    };

    explicit FaultyDisk(Fault fault);
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
};

} // namespace engine
