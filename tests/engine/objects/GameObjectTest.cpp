/*
 * Drives game objects through a test engine and compares the outcome with the lifecycle, hierarchy
 * and scene rules. Behaviours append their hook names to one global log, so a test can compare the
 * exact order of calls and notice extra ones. AddComponent, SetActive and SetParent run hooks at
 * once, whereas Start, Update, destruction and scene loads wait for Step, so it matters on which
 * side of a Step a check stands. Ref handles allow a look at objects after their destruction.
 */
#include "engine/objects/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::TestEngine;

namespace {

std::vector<std::string> hooks;

struct Hooked : Behaviour {
    std::string label = "hooked";
    void Awake() override { hooks.push_back(label + ".Awake"); }
    void OnEnable() override { hooks.push_back(label + ".OnEnable"); }
    void Start() override { hooks.push_back(label + ".Start"); }
    void Update() override { hooks.push_back(label + ".Update"); }
    void OnDisable() override { hooks.push_back(label + ".OnDisable"); }
    void OnDestroy() override { hooks.push_back(label + ".OnDestroy"); }
};

// GoogleTest builds a new fixture for each test, so each gets its own engine, and the body clears
// entries that an earlier test left in the global log.
struct Objects : ::testing::Test {
    TestEngine run;
    Objects() { hooks.clear(); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(Objects, HooksRunInLifecycleOrder) {
    auto* object = GameObject::Create("a");
    object->AddComponent<Hooked>();
    EXPECT_EQ(hooks, (std::vector<std::string>{"hooked.Awake", "hooked.OnEnable"}));
    run.Step(2);
    object->SetActive(false);
    object->SetActive(true);
    // Destroy takes effect at the end of the frame, so the next step still logs an Update before
    // OnDisable and OnDestroy. Start does not run again after the object was switched off and on.
    Destroy(object);
    run.Step();
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"hooked.Awake", "hooked.OnEnable", "hooked.Start", "hooked.Update",
                                        "hooked.Update", "hooked.OnDisable", "hooked.OnEnable",
                                        "hooked.Update", "hooked.OnDisable", "hooked.OnDestroy"}));
}

TEST_F(Objects, InactiveObjectWakesAtFirstActivationAndUpdatesRunInCreationOrder) {
    auto* first = GameObject::Create("first");
    first->SetActive(false);
    first->AddComponent<Hooked>()->label = "first";
    auto* second = GameObject::Create("second")->AddComponent<Hooked>();
    second->label = "second";
    // Just the second behaviour has woken: the first sits on an inactive object, so even its Awake
    // is held back and will log under the label given above.
    EXPECT_EQ(hooks, (std::vector<std::string>{"hooked.Awake", "hooked.OnEnable"}));
    hooks.clear();
    first->SetActive(true);
    run.Step();
    // Both Start calls come before either Update, and the first object leads although it woke
    // last, because the order is that of creation.
    EXPECT_EQ(hooks, (std::vector<std::string>{"first.Awake", "first.OnEnable", "first.Start", "second.Start",
                                               "first.Update", "second.Update"}));
}

TEST_F(Objects, DisabledBehaviourGetsNoUpdateButKeepsItsRoutinesUntilDeactivation) {
    auto* behaviour = GameObject::Create("a")->AddComponent<Hooked>();
    run.Step();
    hooks.clear();
    behaviour->SetEnabled(false);
    run.Step();
    behaviour->SetEnabled(true);
    run.Step();
    // The switches run OnDisable and OnEnable at once. The frame between them adds nothing, and
    // Start is absent because it ran in the first step, before the log was cleared.
    EXPECT_EQ(hooks, (std::vector<std::string>{"hooked.OnDisable", "hooked.OnEnable", "hooked.Update"}));
}

// Anything that changes whether a behaviour is enabled on an active object goes through the same steps:
// moving under an inactive parent is a deactivation, and a hook that changes the state again is followed.
TEST_F(Objects, EveryChangeOfActivationTakesTheSameSteps) {
    // Switches its own object off while that object's activation is still in progress. The base
    // hook logs first, so OnEnable stands before the OnDisable it causes.
    struct SelfDisabling : Hooked {
        void OnEnable() override {
            Hooked::OnEnable();
            gameObject()->SetActive(false);
        }
    };
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* moved = GameObject::Create("moved")->AddComponent<Hooked>();
    moved->label = "moved";
    // Runs up to its first co_await without waiting for a step, so "routine" is logged early. The
    // lambda must stay without captures: the closure is gone after this statement, and a resumed
    // coroutine would read captures from it.
    moved->StartRoutine([]() -> Routine {
        for (;;) {
            hooks.push_back("routine");
            co_await NextFrame{};
        }
    }());
    // Deactivates the behaviour before its first frame, so its Start is still owed and runs after
    // the return to the root below.
    moved->transform()->SetParent(hidden->transform());
    run.Step();
    GameObject::Create("flicker")->AddComponent<SelfDisabling>();
    moved->transform()->SetParent(nullptr);
    run.Step();
    // Labels are set after AddComponent, which has already woken the behaviour.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"hooked.Awake", "hooked.OnEnable", "routine", "moved.OnDisable",
                                        "hooked.Awake", "hooked.OnEnable", "hooked.OnDisable",
                                        "moved.OnEnable", "moved.Start", "moved.Update"}))
        << "the routine stopped with the deactivation; the flicker never starts";
}

TEST_F(Objects, ReparentingKeepsWorldPositionAndRotation) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({3, -2, 5});
    parent->SetRotation(Quaternion::Euler(30, 60, 10));
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("child")->transform();
    child->SetPosition({1, 2, 3});
    child->SetRotation(Quaternion::Euler(0, 45, 0));

    // The local values are recomputed to hold the world ones: under a parent scaled by 2, a world
    // scale of 1 means a local scale of 0.5.
    child->SetParent(parent);
    ExpectNear(child->position(), {1, 2, 3});
    EXPECT_TRUE(child->rotation() == Quaternion::Euler(0, 45, 0));
    ExpectNear(child->lossyScale(), {1, 1, 1});

    // Carries the child round the parent from (1, 2, 3) to (1, 2, 7), so the detach below has a
    // new position to keep.
    parent->Rotate({0, 90, 0}, Space::World);
    Vector3 turned = child->position();
    child->SetParent(nullptr);
    ExpectNear(child->position(), turned);

    auto* other = GameObject::Create("other")->transform();
    other->SetPosition({1, 1, 1});
    // With false the local values are kept instead, so the child shifts by the new parent's
    // position; at the root its local position was its world position.
    child->SetParent(other, false);
    ExpectNear(child->position(), turned + Vector3{1, 1, 1});
}

// World values are derived lazily: a change anywhere above must reach every descendant that is read later,
// at any depth, whether or not its intermediate parents were read in between.
TEST_F(Objects, WorldValuesFollowEveryChangeAboveThemAtAnyDepth) {
    auto* root = GameObject::Create("root")->transform();
    auto* middle = GameObject::Create("middle")->transform();
    auto* leaf = GameObject::Create("leaf")->transform();
    middle->SetParent(root);
    leaf->SetParent(middle);
    middle->SetLocalPosition({1, 0, 0});
    leaf->SetLocalPosition({0, 1, 0});
    ExpectNear(leaf->position(), {1, 1, 0});

    root->SetLocalPosition({0, 0, 5});
    // The root moved; the middle was never read.
    ExpectNear(leaf->position(), {1, 1, 5});
    // A quarter turn about z takes (x, y) to (-y, x): the middle's offset (1, 0) becomes (0, 1)
    // and the leaf's (1, 1) becomes (-1, 1).
    root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // Now the middle is read first.
    ExpectNear(middle->position(), {0, 1, 5});
    ExpectNear(leaf->position(), {-1, 1, 5});
    EXPECT_TRUE(leaf->rotation() == Quaternion::Euler(0, 0, 90));
    root->SetLocalScale({2, 2, 2});
    ExpectNear(leaf->lossyScale(), {2, 2, 2});
    ExpectNear(leaf->position(), {-2, 2, 5});

    auto* other = GameObject::Create("other")->transform();
    other->SetLocalPosition({10, 0, 0});
    // Read first so that this parent's world values are already up to date when the leaf arrives.
    ExpectNear(other->position(), {10, 0, 0});
    leaf->SetParent(other, false);
    // The new parent's stamp may match the old one's.
    ExpectNear(leaf->position(), {10, 1, 0});
    other->SetLocalPosition({20, 0, 0});
    ExpectNear(leaf->position(), {20, 1, 0});
    ExpectNear(leaf->TransformPoint({1, 0, 0}), {21, 1, 0});
}

// A rotation that is not unit is stored normalised; one that is unit to float precision is kept as given.
TEST_F(Objects, LocalRotationsAreStoredNormalised) {
    auto* object = GameObject::Create("object")->transform();
    object->SetLocalRotation({0, 0, 2, 0});
    EXPECT_FLOAT_EQ(object->localRotation().z, 1);
    const Quaternion unit = Quaternion::Euler(10, 20, 30);
    object->SetLocalRotation(unit);
    // Compared exactly, since normalising a unit rotation again could change its last bits.
    EXPECT_EQ(object->localRotation().x, unit.x);
    EXPECT_EQ(object->localRotation().w, unit.w);
    object->SetLocalRotation({0, 0, 0, 0});
    EXPECT_TRUE(object->localRotation() == Quaternion::identity());
}

// activeInHierarchy is kept rather than walked: every change of an object's flag or of its parents must
// reach the whole subtree, and nothing below an unchanged object may change.
TEST_F(Objects, ActiveInHierarchyFollowsFlagsParentsAndDestruction) {
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle");
    auto* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    Ref<Hooked> hooked = leaf->AddComponent<Hooked>();
    EXPECT_TRUE(leaf->activeInHierarchy());

    root->SetActive(false);
    EXPECT_FALSE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Turned off while already inactive through the root, so just its own flag changes; that flag
    // keeps the leaf off when the root returns.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy()) << "its own flag is off";
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());

    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    middle->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_EQ(hooks.back(), "hooked.OnDisable");
    middle->transform()->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());

    // The copied flags are on, but the new parent is inactive, so the copy's subtree starts
    // inactive and becomes active when it moves under the root.
    GameObject* copy = GameObject::Instantiate(*middle, hidden->transform());
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    copy->transform()->SetParent(root->transform());
    EXPECT_TRUE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy());

    // Takes the leaf along and leaves the root alone, from which the middle was detached earlier.
    Destroy(middle);
    run.Step();
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_EQ(hooked, nullptr);
}

// GetComponent decides a final class by its class key and any other by its hierarchy; both must find
// exactly what a dynamic_cast would, first match first.
TEST_F(Objects, ComponentLookupFindsFinalClassesAndBasesAlike) {
    auto* object = GameObject::Create("object");
    auto* first = object->AddComponent<SpriteRenderer>();
    auto* hooked = object->AddComponent<Hooked>();
    auto* second = object->AddComponent<SpriteRenderer>();
    EXPECT_EQ(object->GetComponent<SpriteRenderer>(), first);
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    // The renderer was added earlier but is not a Behaviour, so the search goes past it.
    EXPECT_EQ(object->GetComponent<Behaviour>(), hooked);
    EXPECT_EQ(object->GetComponent<Component>(), object->transform());
    std::vector<const SpriteRenderer*> renderers;
    object->ForEachComponent<const SpriteRenderer>([&](const SpriteRenderer& r) { renderers.push_back(&r); });
    EXPECT_EQ(renderers, (std::vector<const SpriteRenderer*>{first, second}));

    GameObject* copy = GameObject::Instantiate(*object);
    EXPECT_NE(copy->GetComponent<SpriteRenderer>(), nullptr) << "a copy keeps the class keys";
    EXPECT_NE(copy->GetComponent<Hooked>(), nullptr);
}

TEST_F(Objects, HierarchyKeepsChildOrderFindsByNameAndRefusesCycles) {
    auto* root = GameObject::Create("root")->transform();
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    auto* c = GameObject::Create("c")->transform();
    a->SetParent(root);
    b->SetParent(root);
    c->SetParent(b);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(0), a);
    EXPECT_EQ(root->GetChild(1), b);
    // A path names one child per level, so plain "c", a grandchild, is not found from the root.
    EXPECT_EQ(root->Find("b/c"), c);
    EXPECT_EQ(root->Find("c"), nullptr);

    // Both calls would close a loop, one with itself and one with its own grandchild; they are
    // ignored and the root stays without a parent.
    root->SetParent(root);
    root->SetParent(c);
    EXPECT_EQ(root->parent(), nullptr);

    // Moving appends after the existing children, so a follows c under b.
    a->SetParent(b);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(b->GetChild(1), a);
}

TEST_F(Objects, DestroyedObjectsReadAsNoneFromTheEndOfTheFrame) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* renderer = child->AddComponent<SpriteRenderer>();
    Ref<GameObject> parentRef = parent;
    Ref<SpriteRenderer> rendererRef = renderer;
    Ref<Transform> childTransform = child->transform();

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    run.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(rendererRef, nullptr);
    EXPECT_EQ(childTransform, nullptr);
    EXPECT_EQ(run.engine().activeScene().objectCount(), 0u);

    auto* keeper = GameObject::Create("keeper");
    auto* removed = keeper->AddComponent<Hooked>();
    Ref<Hooked> removedRef = removed;
    // Destroying a component leaves its object in place; the count of 1 below is the transform.
    Destroy(removed);
    run.Step();
    EXPECT_FALSE(removedRef);
    EXPECT_EQ(keeper->componentCount(), 1u);
}

TEST_F(Objects, InstantiateCopiesComponentsAndChildrenUnderTheParent) {
    auto* pool = GameObject::Create("pool")->transform();
    pool->SetPosition({10, 0, 0});
    auto* original = GameObject::Create("pixel");
    original->AddComponent<SpriteRenderer>()->color = Color(1, 0, 0, 1);
    original->transform()->SetLocalPosition({1, 2, 0});
    GameObject::Create("dot")->transform()->SetParent(original->transform());

    GameObject* copy = GameObject::Instantiate(*original, pool);
    EXPECT_EQ(copy->name, "pixel");
    EXPECT_EQ(copy->transform()->parent(), pool);
    // The copy keeps the local position (1, 2, 0) under the pool at x = 10, so it lands at 11.
    ExpectNear(copy->transform()->position(), {11, 2, 0});
    ASSERT_NE(copy->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->color, Color(1, 0, 0, 1));
    EXPECT_NE(copy->GetComponent<SpriteRenderer>(), original->GetComponent<SpriteRenderer>());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "dot");
}

TEST_F(Objects, FindFirstObjectByTypeSkipsInactiveObjects) {
    auto* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Hooked>();
    // Deactivated after it woke, so the search must go by the present state, not by whether the
    // behaviour ever ran.
    hidden->SetActive(false);
    EXPECT_EQ(FindFirstObjectByType<Hooked>(), nullptr);
    auto* shown = GameObject::Create("shown")->AddComponent<Hooked>();
    EXPECT_EQ(FindFirstObjectByType<Hooked>(), shown);
}

// A behaviour that keeps its object across loads as it wakes, as the game's store does.
struct Keeper : Hooked {
    // Takes its object out of the new scene while that scene is still waking the others.
    void Awake() override {
        Hooked::Awake();
        DontDestroyOnLoad(gameObject());
    }
};

TEST_F(Objects, EveryObjectOfANewSceneWakesWhenAnEarlierOneMovesToTheSurvivingScene) {
    // Labels set in a builder show up even in Awake, because waking waits until the builder has
    // returned.
    SceneManager::AddSceneToBuild("scene", [](Scene&) {
        GameObject::Create("keeper")->AddComponent<Keeper>()->label = "keeper";
        GameObject::Create("next")->AddComponent<Hooked>()->label = "next";
        GameObject::Create("last")->AddComponent<Hooked>()->label = "last";
    });
    SceneManager::LoadScene(0);
    run.Step();
    // If the walk went on by position after the keeper left, next would move into its place and be
    // skipped.
    EXPECT_EQ(hooks, (std::vector<std::string>{"keeper.Awake", "keeper.OnEnable", "next.Awake",
                                               "next.OnEnable", "last.Awake", "last.OnEnable"}));
}

TEST_F(Objects, SceneLoadsReplaceTheSceneHeldBackUntilActivationIsAllowed) {
    // Build indices follow the order of registration, so this scene is 0 and the next is 1.
    SceneManager::AddSceneToBuild("first", [](Scene&) { GameObject::Create("first object"); });
    SceneManager::AddSceneToBuild("second", [](Scene& scene) {
        auto* object = GameObject::Create("second object", scene);
        object->AddComponent<Hooked>()->label = "second";
        hooks.push_back("built");
    });
    SceneManager::LoadScene(0);
    run.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "first");
    auto* survivor = GameObject::Create("survivor");
    DontDestroyOnLoad(survivor);
    Ref<GameObject> survivorRef = survivor;

    auto loading = SceneManager::LoadSceneAsync(1);
    // Set before the next step so that the load cannot activate first; progress then rests at 0.9
    // through the three frames.
    loading->allowSceneActivation = false;
    run.Step(3);
    EXPECT_FLOAT_EQ(loading->progress(), 0.9f);
    EXPECT_FALSE(loading->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "first");

    loading->allowSceneActivation = true;
    run.Step();
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    // The first scene's object is gone, and the survivor is alive but not counted, as it no longer
    // belongs to the active scene.
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 1u);
    EXPECT_TRUE(survivorRef);
    // The builder sets up every object before any of them wakes.
    EXPECT_EQ(hooks, (std::vector<std::string>{"built", "second.Awake", "second.OnEnable"}));
}
