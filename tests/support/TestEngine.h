#pragma once

#include "engine/loop/Engine.h"
#include "engine/loop/RunServices.h"
#include "engine/runtime/Log.h"

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// A fresh headless run for one test: its own engine and run services (engine::RunServices) on a temporary
// data folder with a real store, a seeded shared random generator and a captured log. Frames advance by a
// fixed step, 1/60 s unless set otherwise. A run given a data folder uses that one and leaves it in place,
// so a later run can continue from it. The static services are reset when it ends.
class TestEngine {
public:
    explicit TestEngine(unsigned seed = 1, const std::filesystem::path& dataFolder = {});
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    void Step(int frames = 1);
    // Steps until the condition holds or the frame limit is reached; returns whether it held.
    template <class Condition> bool StepUntil(Condition condition, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Step();
        }
        return condition();
    }

    engine::Engine& engine() { return runEngine; }
    const engine::LogCapture& log() const { return capture; }
    engine::LogCapture& log() { return capture; }
    const std::filesystem::path& dataFolder() const { return services->dataFolder(); }

    float frameSeconds = 1.0f / 60.0f;

private:
    engine::LogCapture capture;
    engine::Engine runEngine;
    // Empty when the test gave the folder.
    std::filesystem::path ownedFolder;
    std::optional<engine::RunServices> services;
};

// A unique empty folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

std::filesystem::path MakeTempFolder();

// Sets an environment variable for its lifetime, then puts back what was there.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::string& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

} // namespace testing_support
