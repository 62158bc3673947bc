#include "engine/objects/TransformStore.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_support::TestEngine;

namespace {

// The world values composed from the local values up the chain of parents, without the store.
TransformValues FromLocalChain(const Transform& transform) {
    const TransformValues local{transform.localPosition(), transform.localRotation(), transform.localScale()};
    if (!transform.parent()) {
        return local;
    }
    const TransformValues above = FromLocalChain(*transform.parent());
    return {above.position + above.rotation * Vector3::Scale(above.scale, local.position),
            above.rotation * local.rotation, Vector3::Scale(above.scale, local.scale)};
}

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void ExpectAsComposed(const Transform& transform, const std::string& when) {
    const std::string what = transform.gameObject()->name + " " + when;
    const TransformValues expected = FromLocalChain(transform);
    const Transform::WorldValues world = transform.worldValues();
    ExpectNear(world.position, expected.position, what);
    EXPECT_TRUE(world.rotation == expected.rotation) << what;
    ExpectNear(world.scale, expected.scale, what);
}

struct TransformStoreTest : ::testing::Test {
    TestEngine run;
    std::vector<Ref<Transform>> objects;

    Transform* Make(const std::string& name, Transform* parent) {
        Transform* made = GameObject::Create(name)->transform();
        // Distinct for neighbours, and small, so that values stay where float rounding is far below 1e-4.
        const float n = static_cast<float>(objects.size() % 7);
        made->SetLocalPosition({n, 1 - n, 0.5f * n});
        made->SetLocalRotation(Quaternion::Euler(10 * n, 25 + n, 40 - 3 * n));
        made->SetLocalScale({1 + 0.1f * n, 1, 0.5f + 0.2f * n});
        made->SetParent(parent, false);
        objects.emplace_back(made);
        return made;
    }
};

} // namespace

// Drawing derives every world value in one pass over the store, which puts its arrays in hierarchy order
// again after every change of the hierarchy; a read in between derives only what it needs. After every other
// step half the objects are read before the pass, after the others the pass comes first; then all are read,
// and every value must be the one composed from the local values, whatever moved, joined or left the store.
TEST_F(TransformStoreTest, EveryWayOfDerivingAgreesWithTheLocalValuesAfterEveryChange) {
    Transform* first = Make("first", nullptr);
    Transform* second = Make("second", nullptr);
    Transform* middle = Make("middle", first);
    Transform* lower = Make("lower", middle);
    Transform* leaf = Make("leaf", lower);
    Transform* side = Make("side", first);
    Make("other", second);
    Make("keeps its parent's rotation", lower)->SetLocalRotation(Quaternion::identity());

    struct Step {
        std::string name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"at the start", [] {}},
        {"after turning a root", [&] { first->SetLocalRotation(Quaternion::Euler(0, 90, 30)); }},
        {"after moving and scaling a middle object",
         [&] {
             middle->SetLocalPosition({-3, 2, 7});
             middle->SetLocalScale({2, 0.5f, 1});
         }},
        {"after moving a branch under the other root, keeping its world values",
         [&] { lower->SetParent(second); }},
        {"after moving it back without keeping them", [&] { lower->SetParent(middle, false); }},
        {"after adding objects under the leaf",
         [&] {
             Make("new leaf", leaf);
             Make("newer leaf", Make("new branch", leaf));
         }},
        {"after destroying the middle object with all below it",
         [&] {
             Destroy(middle->gameObject());
             run.Step();
         }},
        {"after adding and destroying more objects than are left",
         [&] {
             for (int i = 0; i < 40; ++i) {
                 Destroy(Make("passing", side)->gameObject());
             }
             run.Step();
             for (int i = 0; i < 3; ++i) {
                 Make("late", i == 0 ? side : objects.back().get());
             }
         }},
        {"after turning the other root", [&] { second->SetLocalRotation(Quaternion::Euler(-20, 5, 60)); }},
    };
    bool readFirst = false;
    for (const Step& step : steps) {
        step.change();
        readFirst = !readFirst;
        for (std::size_t i = 0; readFirst && i < objects.size(); i += 2) {
            if (objects[i]) {
                ExpectAsComposed(*objects[i], step.name + ", read on its own");
            }
        }
        World::Current().transforms().DeriveAll();
        for (const Ref<Transform>& object : objects) {
            if (object) {
                ExpectAsComposed(*object, step.name + ", all derived at once");
            }
        }
    }
}
