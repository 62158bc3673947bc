#pragma once

#include "engine/math/Random.h"
#include "engine/platform/AdvertisingClient.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DeviceLanguage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

struct RunSettings {
    // Where the store and every file the run writes go; a relative path is taken from the current folder.
    std::filesystem::path dataFolder;
    std::uint32_t seed = Random::defaultSeed;
    // None: the device's own language.
    std::optional<Language> language;
};

// The process-wide services of one run, set up in one place and put back in one place. Create it after the
// run's Engine, whose construction resets them, and before anything uses them.
//
// Construction: the data folder is made absolute once, created and locked for the run (a lock file in it,
// held with flock, so a second process on the same folder is refused while this run lives; a folder the
// player may read but not write is locked all the same, and its store then runs in memory; a symbolic link
// in the lock file's place is never followed: it is logged as an error and the folder itself is locked);
// Application takes it as the persistent data path, the shared random generator is seeded and the language
// override is set. The store opens in that folder on first use.
// InstallAnalytics and InstallAdvertising put the run's clients in place; without them the default desktop
// clients serve.
// Destruction: every static service is reset, which closes the store and removes the clients (so the ad
// network's thread is joined before the engine goes), then the lock is released.
//
// What a reset puts back is each service's own to say: every service with static state registers its reset
// beside that state (engine/core/StaticReset.h), and ResetStaticServices runs them all.
class RunServices {
public:
    // Throws std::runtime_error naming the folder when it is empty, cannot be created or locked, or another
    // run holds it.
    explicit RunServices(const RunSettings& settings);
    ~RunServices();
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    const std::filesystem::path& dataFolder() const { return folder; }

    void InstallAnalytics(std::unique_ptr<AnalyticsClient> client);
    void InstallAdvertising(std::unique_ptr<AdvertisingClient> client);

    // Puts every static service back as a fresh process has it, so nothing of one run reaches the next: runs
    // every registered StaticReset, the clients' first.
    static void ResetStaticServices();

private:
    std::filesystem::path folder;
    int lockFile = -1;
};

} // namespace engine
