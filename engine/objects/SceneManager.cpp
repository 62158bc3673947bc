#include "engine/objects/SceneManager.h"

#include "engine/loop/Engine.h"

namespace engine {

void SceneManager::AddSceneToBuild(std::string name, SceneBuilder builder) {
    Engine::Current().AddSceneToBuild(std::move(name), std::move(builder));
}

int SceneManager::sceneCountInBuildSettings() {
    return Engine::Current().sceneCountInBuildSettings();
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Current().RequestSceneLoad(buildIndex);
}

void SceneManager::LoadScene(int buildIndex) {
    Engine::Current().RequestSceneLoad(buildIndex);
}

} // namespace engine
