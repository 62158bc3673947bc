#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// Fills a freshly created scene with its objects. The objects' Awake and OnEnable run after the builder
// returns, so a builder can set every field first, as a scene file would.
using SceneBuilder = std::function<void(Scene&)>;

// A scene load in progress. Loading finishes in the frame after the request; activation then waits for
// allowSceneActivation.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    // 0 while loading, 0.9 once loaded and held back, 1 once active.
    float progress() const { return progressValue; }
    bool isDone() const { return done; }

private:
    friend class World;
    int buildIndex = 0;
    int requestFrame = 0;
    float progressValue = 0;
    bool done = false;
};

// The build list of scenes and the loading of one in place of the current scenes. Objects moved to the
// surviving scene with DontDestroyOnLoad stay.
class SceneManager {
public:
    static void AddSceneToBuild(std::string name, SceneBuilder builder);
    static int sceneCountInBuildSettings();
    static Scene& GetActiveScene();
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads in the frame's scene step, as an asynchronous load that may activate at once.
    static void LoadScene(int buildIndex);
};

} // namespace engine
