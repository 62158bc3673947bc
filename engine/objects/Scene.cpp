/*
 * Owns a scene's objects and moves them between scenes. Add takes ownership, Release hands it
 * back, and Adopt joins the two to bring in a whole subtree. Removal has two steps: MarkForRemoval
 * flags an object, which stays in the list until RemoveMarked frees it.
 */
#include "engine/objects/Scene.h"

#include "engine/objects/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int index) : sceneName(std::move(name)), sceneBuildIndex(index) {
    CountContentsChange();
}

Scene::~Scene() {
    CountContentsChange();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects) {
        if (!object->transform()->parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void Scene::Add(std::unique_ptr<GameObject> object) {
    object->owningScene = this;
    objects.push_back(std::move(object));
    CountContentsChange();
}

// Parents are appended before their children. An object already here keeps its place, but its
// children are still visited.
void Scene::Adopt(GameObject& object) {
    if (object.owningScene != this) {
        Add(object.owningScene->Release(object));
    }
    for (int i = 0; i < object.transform()->childCount(); ++i) {
        Adopt(*object.transform()->GetChild(i)->gameObject());
    }
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto found = std::find_if(objects.begin(), objects.end(),
                              [&](const auto& owned) { return owned.get() == &object; });
    std::unique_ptr<GameObject> released = std::move(*found);
    objects.erase(found);
    CountContentsChange();
    return released;
}

void Scene::MarkForRemoval(GameObject& object) {
    object.destroyPending = true;
    hasMarked = true;
}

void Scene::RemoveMarked() {
    if (!hasMarked) {
        return;
    }
    // Cleared before the erase, so a mark made by a destructor during it leaves the flag set for
    // the next call.
    hasMarked = false;
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& object) { return object->destroyPending; });
    CountContentsChange();
}

} // namespace engine
