/*
 * Checks that the opener starts its program only for a configured address, passes that address on
 * as one literal argument, and logs refusals and failed starts. A small shell script plays the
 * program and leaves what it received in a file, which the tests read or expect to be absent.
 */
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/runtime/Log.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

using engine::DesktopAddressOpener;
using engine::LogCapture;
using testing_support::TempFolder;

namespace {

// A stand-in for the system's opener that writes how many arguments it got and the first one to the file
// named by PIXEL_CLOUD_OPENED.
struct RecordingProgram {
    // The member order matters: the paths need the folder and the variable needs the record path.
    TempFolder folder;
    std::filesystem::path program = folder.path() / "opener";
    std::filesystem::path record = folder.path() / "opened";
    testing_support::ScopedEnvironmentVariable target{"PIXEL_CLOUD_OPENED", record.string()};

    RecordingProgram() {
        // The script writes under another name and then renames, so the record is complete as soon
        // as Recorded sees it.
        std::ofstream(program) << "#!/bin/sh\n"
                                  "printf '%s\\n' \"$#\" \"$1\" > \"$PIXEL_CLOUD_OPENED.part\"\n"
                                  "mv \"$PIXEL_CLOUD_OPENED.part\" \"$PIXEL_CLOUD_OPENED\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // What the program wrote, once it has; the limit only keeps a broken build from hanging.
    std::string Recorded() const {
        // Waits at most 1000 times 10 ms, about 10 s; after that the missing file reads as an
        // empty string and the comparison fails.
        for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace

TEST(DesktopAddressOpener, HandsAConfiguredAddressToTheProgramAsOneArgumentUninterpreted) {
    RecordingProgram opener;
    const std::filesystem::path trap = opener.folder.path() / "trap";
    // A shell would split this at the space, run touch and create the trap file.
    const std::string address = "https://example.com/a b?c=1&d=$(touch " + trap.string() + ");e 'f' \"g\" *";
    DesktopAddressOpener addresses({address}, opener.program.string());
    EXPECT_TRUE(addresses.Open(address));
    EXPECT_EQ(opener.Recorded(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(trap)) << "no shell ever saw the address";
}

TEST(DesktopAddressOpener, RefusesEveryAddressItWasNotConfiguredWith) {
    RecordingProgram opener;
    LogCapture log;
    DesktopAddressOpener addresses({"https://example.com/store"}, opener.program.string());
    // The match is exact: even a trailing slash makes another address.
    for (const char* address : {"https://example.com/other", "https://example.com/store/", ""}) {
        EXPECT_FALSE(addresses.Open(address)) << address;
        EXPECT_TRUE(log.Contains("Addresses: \"" + std::string(address) +
                                 "\" is not a configured address; it is not opened"));
    }
    EXPECT_FALSE(std::filesystem::exists(opener.record));
}

TEST(DesktopAddressOpener, AProgramThatCannotStartIsReported) {
    LogCapture log;
    const TempFolder folder;
    const std::string missing = (folder.path() / "no-such-opener").string();
    DesktopAddressOpener addresses({"https://example.com/store"}, missing);
    // The address is configured, so only the failed start can make this false.
    EXPECT_FALSE(addresses.Open("https://example.com/store"));
    EXPECT_TRUE(log.Contains("Addresses: cannot start " + missing +
                             " to open \"https://example.com/store\": No such file or directory"));
}
