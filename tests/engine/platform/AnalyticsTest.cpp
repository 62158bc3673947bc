/*
 * Sends events through the desktop analytics client and checks what comes out: a log line per
 * event and, when the client was given a path, a JSON object per line in that file. The log is
 * compared as a whole list, so wording, order and the absence of extra messages all count. File
 * results are checked by reading the file back from disk. The last test covers the static
 * Analytics access point, whose current client is shared state that a recording object replaces
 * while it lives.
 */
#include "engine/platform/Analytics.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/runtime/Log.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <limits>
#include <regex>

using namespace engine;
using testing_support::TempFolder;

namespace {

// The parser throws on text that is not a complete JSON value, so a record broken in two by an
// unescaped newline fails the test here instead of passing as two lines. A file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// Keeps the test output readable; the lines are still captured.
struct DesktopAnalyticsTest : ::testing::Test {
    // The echo switch is static and outlives the test, so TearDown has to turn it on again for the
    // tests that follow.
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }
};

} // namespace

TEST_F(DesktopAnalyticsTest, WritesEachEventAsOneLogLine) {
    // The capture must exist before Initialize, or the first expected message would be missed.
    LogCapture log;
    DesktopAnalytics analytics;
    analytics.Initialize();
    analytics.DesignEvent("StartPuzzleNum3");
    // A whole number is written without decimals, as 3, and an event without a value gets no
    // equals sign at all.
    analytics.DesignEvent("PuzzlesInSession", 3);
    analytics.DesignEvent("Ratio", 0.25f);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Analytics: initialized", "Analytics: design event StartPuzzleNum3",
                                        "Analytics: design event PuzzlesInSession = 3",
                                        "Analytics: design event Ratio = 0.25"}));
}

TEST_F(DesktopAnalyticsTest, AppendsOneValidJsonObjectPerEventToTheEventFile) {
    TempFolder folder;
    const std::filesystem::path path = folder.path() / "events.jsonl";
    // The temporary stream closes at the end of this statement, so the earlier line is on disk
    // before the client opens the same path.
    std::ofstream(path) << "{\"event\":\"earlier\",\"time\":\"2000-01-01T00:00:00.000Z\"}\n";
    // Mixes characters that JSON must escape with Cyrillic letters; the name has to come back
    // unchanged after writing and parsing.
    const std::string awkward = "quote \" backslash \\ newline \n tab \t bell \x07 кот";
    {
        // The block ends the client before the file is read, so the checks do not depend on when
        // it flushes.
        LogCapture log;
        DesktopAnalytics analytics(path);
        analytics.DesignEvent("FirstTry");
        analytics.DesignEvent(awkward, -1.5f);
        analytics.DesignEvent("Infinite", std::numeric_limits<float>::infinity());
        // Three events give three log lines, so opening the file successfully adds no message of
        // its own.
        EXPECT_EQ(log.Lines().size(), 3u);
    }

    const std::vector<nlohmann::json> lines = ReadJsonLines(path);
    ASSERT_EQ(lines.size(), 4u) << "appended after what was there";
    // Index 0 is the line written by the test itself, so the three events are at 1 to 3.
    EXPECT_EQ(lines[1]["event"], "FirstTry");
    EXPECT_FALSE(lines[1].contains("value"));
    EXPECT_EQ(lines[2]["event"], awkward);
    // -1.5 has an exact binary form, so it survives the way from float through text to double and
    // can be compared for equality.
    EXPECT_EQ(lines[2]["value"], -1.5);
    EXPECT_TRUE(lines[3]["value"].is_null()) << "JSON has no infinity";
    // regex_match has to cover the whole string, so exactly three digits of milliseconds and the
    // closing Z are required.
    const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i]["time"].get<std::string>(), utc)) << lines[i].dump();
    }
}

TEST_F(DesktopAnalyticsTest, AnEventFileThatCannotBeOpenedIsReportedOnceAndEventsStillReachTheLog) {
    TempFolder folder;
    // The folder "missing" is never created, so opening the file fails in a folder that does
    // exist.
    const std::filesystem::path path = folder.path() / "missing" / "events.jsonl";
    LogCapture log;
    DesktopAnalytics analytics(path);
    analytics.DesignEvent("One");
    analytics.DesignEvent("Two");
    // The failure stands after the first event's own line, which shows that it is reported while
    // that event is handled and not by the constructor.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Analytics: design event One",
                                        "Analytics: cannot write the event file " + path.string() +
                                            " (No such file or directory); events go to "
                                            "the log only",
                                        "Analytics: design event Two"}));
}

// A link planted in the event file's place, to a file or to none, is refused rather than appended through.
TEST_F(DesktopAnalyticsTest, ALinkInPlaceOfTheEventFileIsNeverFollowed) {
    TempFolder folder;
    const std::filesystem::path target = folder.path() / "player's file";
    // Both rounds share one folder, and the link of the first round stays there, so the second
    // needs another link name. Removing the target first is what leaves the second link dangling.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        std::filesystem::remove(target);
        if (!dangling) {
            std::ofstream(target) << "the player's";
        }
        const std::filesystem::path path = folder.path() / (dangling ? "dangling.jsonl" : "events.jsonl");
        std::filesystem::create_symlink(target, path);
        LogCapture log;
        DesktopAnalytics analytics(path);
        analytics.DesignEvent("One");
        analytics.DesignEvent("Two");
        EXPECT_EQ(log.Messages(),
                  (std::vector<std::string>{"Analytics: design event One",
                                            "Analytics: cannot write the event file " + path.string() +
                                                " (it is a symbolic link); events go to the "
                                                "log only",
                                            "Analytics: design event Two"}));
        // Opening a dangling link for writing would create its target, so a target that is still
        // absent shows that nothing was written through the link.
        EXPECT_EQ(std::filesystem::exists(target), !dangling);
        if (!dangling) {
            std::ifstream in(target);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's");
        }
    }
}

// Starts by clearing whatever client an earlier test may have left. The cast yields null for a
// client of another type, so it tells which one is serving before and after the recording's
// lifetime.
TEST(Analytics, TheDesktopClientServesUntilAnotherIsSetAndComesBackWithNone) {
    Analytics::SetClient(nullptr);
    EXPECT_NE(dynamic_cast<DesktopAnalytics*>(&Analytics::Client()), nullptr);
    {
        testing_support::AnalyticsRecording recording;
        Analytics::Client().Initialize();
        Analytics::Client().DesignEvent("PuzzleCompleted", 7);
        Analytics::Client().DesignEvent("FirstTry");
        EXPECT_EQ(recording.client().initializeCount, 1);
        // The integer 7 arrives as the float 7.0, and an event sent without a value arrives as
        // nullopt, not as zero.
        EXPECT_EQ(recording.events(), (std::vector<testing_support::RecordedEvent>{
                                          {"PuzzleCompleted", 7.0f}, {"FirstTry", std::nullopt}}));
    }
    EXPECT_NE(dynamic_cast<DesktopAnalytics*>(&Analytics::Client()), nullptr);
}
