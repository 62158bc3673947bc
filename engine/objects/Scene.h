#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the owner of its objects, kept in creation order.
class Scene {
public:
    Scene(std::string sceneName, int sceneBuildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    // Position in the build list; -1 for the scene of objects that survive scene loads.
    int buildIndex() const { return sceneBuildIndex; }
    std::size_t objectCount() const { return objects.size(); }
    GameObject* GetObjectAt(std::size_t index) const { return objects[index].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    template <class Visit> void ForEachObject(Visit&& visit) const {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            visit(objects[i].get());
        }
    }

    // Counts, across every scene of the process, the scenes made and ended and each change to which objects
    // a scene holds, their order, their components and whether they are active in the hierarchy. While it
    // reads the same, a list made earlier of the active objects' components is still whole and in order.
    static std::uint64_t contentsStamp() { return contentsChanges; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;
    friend class World;
    friend void DontDestroyOnLoad(GameObject* object);
    void Add(std::unique_ptr<GameObject> object);
    // Moves the object and its descendants into this scene.
    void Adopt(GameObject& object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Marks the object to be freed by the next RemoveMarked; a frame without removals costs no scan.
    void MarkForRemoval(GameObject& object);
    void RemoveMarked();
    static void CountContentsChange() { ++contentsChanges; }

    std::string sceneName;
    int sceneBuildIndex;
    std::vector<std::unique_ptr<GameObject>> objects;
    bool hasMarked = false;
    static inline std::uint64_t contentsChanges = 0;
};

} // namespace engine
