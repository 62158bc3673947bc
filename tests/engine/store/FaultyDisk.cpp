#include "tests/engine/store/FaultyDisk.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine {

namespace {

sqlite3_vfs* realVfs = nullptr;
FaultyDisk::Fault activeFault = FaultyDisk::Fault::Full;
sqlite3_vfs faultyVfs;

// The real VFS's file lives right after ours in the block SQLite allocates (see szOsFile).
sqlite3_file* Real(sqlite3_file* file) {
    return file + 1;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (activeFault == FaultyDisk::Fault::Full) {
        return SQLITE_FULL;
    }
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (activeFault == FaultyDisk::Fault::Full) {
        return SQLITE_FULL;
    }
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int op, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Both faults refuse the -shm before the real VFS opens it, so SQLite keeps its wal-index in heap memory
// (read-only) or gives up (full); the shared-memory locks then have nothing to lock.
int ShmMap(sqlite3_file*, int, int, int, void volatile** page) {
    *page = nullptr;
    return activeFault == FaultyDisk::Fault::Full ? SQLITE_IOERR_SHMSIZE : SQLITE_READONLY_CANTINIT;
}

int ShmLock(sqlite3_file*, int, int, int) {
    return SQLITE_OK;
}

void ShmBarrier(sqlite3_file*) {}

int ShmUnmap(sqlite3_file*, int) {
    return SQLITE_OK;
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, page);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

const sqlite3_io_methods faultyMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // What the real VFS does when it may not open a -wal for writing: it opens it read-only instead.
    if (activeFault == FaultyDisk::Fault::ReadOnlyCompanions && (flags & SQLITE_OPEN_WAL)) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int realFlags = 0;
    const int code = realVfs->xOpen(realVfs, name, Real(file), flags, &realFlags);
    if (outFlags) {
        *outFlags = realFlags;
    }
    // SQLite calls xClose whenever pMethods is set, even after a failed open.
    file->pMethods = Real(file)->pMethods ? &faultyMethods : nullptr;
    return code;
}

} // namespace

FaultyDisk::FaultyDisk(Fault fault) {
    realVfs = sqlite3_vfs_find(nullptr);
    activeFault = fault;
    // The real VFS's other methods keep working because they get its own pAppData.
    faultyVfs = *realVfs;
    faultyVfs.zName = "faulty-disk";
    faultyVfs.pNext = nullptr;
    faultyVfs.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + realVfs->szOsFile;
    faultyVfs.xOpen = Open;
    if (sqlite3_vfs_register(&faultyVfs, 1) != SQLITE_OK) {
        throw std::runtime_error("FaultyDisk: cannot register the VFS");
    }
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&faultyVfs);
    sqlite3_vfs_register(realVfs, 1);
}

} // namespace engine
