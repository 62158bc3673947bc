/*
 * Forwards scene requests to the current World, looked up on each call, so one must exist.
 * LoadScene makes the same request as LoadSceneAsync but drops the handle, which leaves
 * allowSceneActivation at true.
 */
#include "engine/objects/SceneManager.h"

#include "engine/objects/World.h"

namespace engine {

void SceneManager::AddSceneToBuild(std::string name, SceneBuilder builder) {
    World::Current().AddSceneToBuild(std::move(name), std::move(builder));
}

int SceneManager::sceneCountInBuildSettings() {
    return World::Current().sceneCountInBuildSettings();
}

Scene& SceneManager::GetActiveScene() {
    return World::Current().activeScene();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::Current().RequestSceneLoad(buildIndex);
}

void SceneManager::LoadScene(int buildIndex) {
    World::Current().RequestSceneLoad(buildIndex);
}

} // namespace engine
