#include "tests/support/TestEngine.h"

#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/store/KeyValueStore.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pixel-cloud-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

TempFolder::TempFolder() : folder(MakeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

namespace {
std::filesystem::path PrepareRun(unsigned seed, const std::filesystem::path& dataFolder) {
    std::filesystem::path folder = dataFolder.empty() ? MakeTempFolder() : dataFolder;
    engine::KeyValueStore::Close();
    engine::Application::SetPersistentDataPath(folder);
    engine::Application::isEditor = false;
    engine::Application::ResetQuitRequest();
    engine::Random::InitState(seed);
    engine::Log::SetEcho(std::getenv("PIXEL_CLOUD_TEST_LOG") != nullptr);
    return folder;
}
} // namespace

TestEngine::TestEngine(unsigned seed, const std::filesystem::path& dataFolder)
    : dataPath(PrepareRun(seed, dataFolder)), ownsDataFolder(dataFolder.empty()) {}

TestEngine::~TestEngine() {
    engine::KeyValueStore::Close();
    if (ownsDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(dataPath, ignored);
    }
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runEngine.Step(frameSeconds);
    }
}

} // namespace testing_support
