#include "engine/sdl/SdlBackend.h"
#include "tests/engine/sdl/SdlScene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Out of line, so that its name is in the leak's stack.
[[gnu::noinline, maybe_unused]] void LeakOnPurpose() {
    int* leaked = new int[16];
    asm volatile("" : : "r"(leaked) : "memory");
}

} // namespace

// The leak suppressions hide other libraries' leaks, not ours. The test runs itself again in a child that
// opens the SDL backend, so the GL driver is loaded, and leaks on purpose; the child's leak check must fail
// naming the leaking function.
TEST(LeakCheck, ALeakOfOursIsReportedWithTheSuppressionsInForce) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "leaks are checked in sanitized builds only";
#else
    if (std::getenv("PIXEL_CLOUD_LEAK_ON_PURPOSE")) {
        testing_support::TestEngine run;
        engine::SdlBackend backend(testing_support::HeadlessBackendOptions());
        LeakOnPurpose();
        return;
    }
    testing_support::TempFolder folder;
    const std::filesystem::path output = folder.path() / "child.txt";
    const std::string command =
        "PIXEL_CLOUD_LEAK_ON_PURPOSE=1 ASAN_OPTIONS=detect_leaks=1 "
        "LSAN_OPTIONS=suppressions='" PIXELCLOUD_SOURCE_DIR "/scripts/lsan-suppressions.txt' '" +
        std::filesystem::read_symlink("/proc/self/exe").string() +
        "' --gtest_filter=LeakCheck.ALeakOfOursIsReportedWithTheSuppressionsInForce > '" + output.string() +
        "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream report;
    report << std::ifstream(output).rdbuf();
    EXPECT_NE(status, 0) << report.str();
    EXPECT_NE(report.str().find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("LeakOnPurpose"), std::string::npos) << report.str();
#endif
}
