/*
 * Gives a test its own engine run, temporary folders and environment values, each undone by a
 * destructor, so tests must keep the object alive for as long as they use what it set up.
 */
#include "tests/support/TestEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace testing_support {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pixel-cloud-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

TempFolder::TempFolder() : folder(MakeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed deletion from throwing out of a destructor.
    std::filesystem::remove_all(folder, ignored);
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string variable, const std::string& value)
    : name(std::move(variable)) {
    if (const char* old = std::getenv(name.c_str())) {
        // Copied before setenv, which may invalidate getenv's pointer. An empty previous means
        // unset, unlike a variable set to an empty text.
        previous = old;
    }
    setenv(name.c_str(), value.c_str(), 1);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (previous) {
        setenv(name.c_str(), previous->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

TestEngine::TestEngine(unsigned seed, const std::filesystem::path& dataFolder)
    : ownedFolder(dataFolder.empty() ? MakeTempFolder() : std::filesystem::path()) {
    services.emplace(engine::RunSettings{dataFolder.empty() ? ownedFolder : dataFolder, seed, std::nullopt});
    // The variable's presence is enough, even with an empty value.
    engine::Log::SetEcho(std::getenv("PIXEL_CLOUD_TEST_LOG") != nullptr);
}

// The services end first: the store closes before its folder goes.
TestEngine::~TestEngine() {
    services.reset();
    if (!ownedFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownedFolder, ignored);
    }
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runEngine.Step(frameSeconds);
    }
}

} // namespace testing_support
