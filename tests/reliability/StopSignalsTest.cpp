// A stop signal during play (a picture opened at once, not the demo, which tests/app covers) ends the game
// as closing its window does: the process exits with 128 + the signal's number, naming it, after closing
// the store, which keeps what the run wrote.
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/StoreFile.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <csignal>

TEST(StopSignal, DuringPlayEndsTheGameCleanlyWithTheStoreClosedAndItsWritesKept) {
    const std::pair<int, const char*> signals[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        testing_support::TempFolder folder;
        const std::filesystem::path data = folder.path() / "data";
        reliability::ChildOptions options;
        options.arguments = {PIXEL_CLOUD_BINARY, "--picture", "gallery:0", "--data-dir", data.string()};
        reliability::ChildProcess game(options);
        // Sent once the picture is built, which the store has recorded.
        ASSERT_TRUE(game.WaitForError("Analytics: design event FirstTry\n")) << game.standardError();
        game.Signal(signal);
        const int status = game.Wait();
        EXPECT_EQ(reliability::ExitCode(status), 128 + signal) << game.standardError();
        EXPECT_NE(game.standardError().find(std::string("pixel-cloud: stopped by ") + name),
                  std::string::npos)
            << game.standardError();
        EXPECT_FALSE(std::filesystem::exists(data / "store.sqlite-wal")) << "the store was closed";
        const reliability::StoreFile store = reliability::StoreFile::Read(data / "store.sqlite");
        EXPECT_EQ(store.integrity, "ok");
        EXPECT_EQ(store.entries.count("FirstTry"), 1u);
    }
}
