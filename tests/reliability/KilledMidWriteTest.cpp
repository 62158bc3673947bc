// A child writing to the store is killed with SIGKILL at a random moment, over and over on one data folder.
// After each kill the store must pass SQLite's integrity check, must not have been moved aside, and must
// hold every write the child acknowledged (WriteLedger), so no counter ever goes backwards.
// PIXELCLOUD_KILL_RUNS sets the number of kills per test (20 unless set;
// scripts/reliability/kill-mid-write.sh runs 200) and PIXELCLOUD_KILL_SEED the first seed (1).
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/StoreFile.h"
#include "tests/reliability/WriteLedger.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sys/wait.h>

using reliability::ChildProcess;
using reliability::StoreFile;
using reliability::WriteLedger;

namespace {

int FromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? std::atoi(value) : fallback;
}

// The version the store holds under the key, 0 when it has none, -1 when a text is not one the writer wrote.
int StoredVersion(const StoreFile& store, const std::string& key) {
    const auto found = store.entries.find(key);
    if (found == store.entries.end()) {
        return 0;
    }
    if (WriteLedger::IsText(key)) {
        return WriteLedger::VersionOfText(key, found->second).value_or(-1);
    }
    return std::stoi(found->second);
}

// Lets the child run for the time given, draining its pipes so that it never waits on them.
void LetRun(ChildProcess& child, std::chrono::milliseconds life) {
    const auto end = std::chrono::steady_clock::now() + life;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        child.Read(std::min(std::chrono::duration_cast<std::chrono::milliseconds>(end - now),
                            std::chrono::milliseconds(20)));
    }
}

struct Series {
    const char* mode;
    // Each child lives a random time below this.
    std::chrono::milliseconds longestLife;
    // The key writer has at most one write in flight when it dies, so at most one key may be ahead of what
    // it acknowledged, by one version. The game writes several keys between two reports.
    bool atMostOneAhead;
};

void KillRepeatedly(const Series& series) {
    const int runs = FromEnvironment("PIXELCLOUD_KILL_RUNS", 20);
    const unsigned firstSeed = static_cast<unsigned>(FromEnvironment("PIXELCLOUD_KILL_SEED", 1));
    testing_support::TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    std::mt19937 random(firstSeed);
    // The least version each key may hold from now on.
    std::map<std::string, int> least;
    long acknowledged = 0;
    int inFlightKept = 0;
    for (int run = 0; run < runs; ++run) {
        const unsigned seed = firstSeed + static_cast<unsigned>(run);
        SCOPED_TRACE(std::string(series.mode) + " run " + std::to_string(run) + ", seed " +
                     std::to_string(seed));
        reliability::ChildOptions options;
        options.arguments = {RELIABILITY_WRITER, series.mode, data.string(), std::to_string(seed)};
        ChildProcess child(options);
        LetRun(child, std::chrono::milliseconds(random() % series.longestLife.count()));
        child.Signal(SIGKILL);
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << child.standardError();
        EXPECT_EQ(reliability::LinesStartingWith(child.standardError(), "[error]"),
                  std::vector<std::string>{});

        acknowledged += std::count(child.standardOutput().begin(), child.standardOutput().end(), '\n');
        for (const auto& [key, version] : WriteLedger::Parse(child.standardOutput())) {
            least[key] = std::max(least[key], version);
        }
        ASSERT_EQ(reliability::MovedAside(data), std::vector<std::string>{});
        if (!std::filesystem::exists(data / "store.sqlite")) {
            ASSERT_TRUE(least.empty()) << "acknowledged writes, but no store file";
            continue;
        }
        const StoreFile store = StoreFile::Read(data / "store.sqlite");
        ASSERT_EQ(store.integrity, "ok");
        std::map<std::string, int> keys = least;
        if (series.atMostOneAhead) {
            for (const auto& entry : store.entries) {
                keys.try_emplace(entry.first, 0);
            }
        }
        int ahead = 0;
        for (const auto& [key, leastVersion] : keys) {
            const int stored = StoredVersion(store, key);
            EXPECT_GE(stored, leastVersion) << key << " lost an acknowledged write";
            ahead += std::max(stored - leastVersion, 0);
            least[key] = std::max(leastVersion, stored);
        }
        if (series.atMostOneAhead) {
            EXPECT_LE(ahead, 1) << "more than the one write in flight was committed unacknowledged";
            inFlightKept += ahead;
        }
    }
    std::cout << "KilledMidWrite " << series.mode << ": " << runs << " kills, " << acknowledged
              << " acknowledged writes, every one kept";
    if (series.atMostOneAhead) {
        std::cout << "; " << inFlightKept << " kills found the write in flight committed";
    }
    std::cout << "; keys at the end:";
    for (const auto& [key, version] : least) {
        std::cout << " " << key << "=" << version;
    }
    std::cout << std::endl;
}

} // namespace

TEST(KilledMidWrite, KeyBurstsKeepEveryAcknowledgedWriteAndAtMostTheOneInFlight) {
    KillRepeatedly({"keys", std::chrono::milliseconds(400), true});
}

TEST(KilledMidWrite, GameProgressKeepsEveryAcknowledgedCounterAndNeverGoesBackwards) {
    KillRepeatedly({"play", std::chrono::milliseconds(2000), false});
}
