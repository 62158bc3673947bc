#include "engine/rendering/SpriteBatch.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "tests/engine/rendering/Color32Print.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A 540 x 960 view of a camera at (0, 0) whose size is 5: one world unit is 96 pixels and the world
// origin is drawn at pixel (270, 480).
struct SpriteView {
    testing_support::TestEngine run;
    Camera* camera = nullptr;
    SpriteBatch batch;

    SpriteView() {
        GameObject* object = GameObject::Create("camera");
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5;
    }

    SpriteRenderer* Square(const char* name, Vector3 position, Color color = Color::white()) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->color = color;
        return renderer;
    }

    void Build() { batch.Build(*camera, 540, 960); }

    // The corners of quad i: top-left, top-right, bottom-right, bottom-left, as "x,y" rounded to pixels.
    std::vector<std::string> Corners(int quad) const {
        std::vector<std::string> corners;
        for (int i = 0; i < 4; ++i) {
            const SpriteVertex& vertex = batch.vertices()[static_cast<std::size_t>(quad * 4 + i)];
            corners.push_back(std::to_string(static_cast<int>(std::lround(vertex.x))) + "," +
                              std::to_string(static_cast<int>(std::lround(vertex.y))));
        }
        return corners;
    }

    // The red channel of each quad in draw order: tests name their squares by it.
    std::vector<int> DrawOrder() const {
        std::vector<int> reds;
        for (int quad = 0; quad < batch.quadCount(); ++quad) {
            reds.push_back(batch.vertices()[static_cast<std::size_t>(quad * 4)].color.r);
        }
        return reds;
    }
};

struct SpriteBatchTest : ::testing::Test, SpriteView {};

using CornerList = std::vector<std::string>;

TEST_F(SpriteBatchTest, QuadsFollowTheWorldTransformAndTheCamera) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        SpriteRef sprite;
        Vector3 cameraPosition;
        CornerList corners;
    };
    const auto wide = std::make_shared<Sprite>(Sprite{"wide.png", 32, 16, 16});
    const Case cases[] = {
        {"unit square at the origin",
         {},
         {},
         {1, 1, 1},
         nullptr,
         {},
         {"222,432", "318,432", "318,528", "222,528"}},
        {"moved and scaled",
         {1, 2, 5},
         {},
         {2, 1, 1},
         nullptr,
         {},
         {"270,240", "462,240", "462,336", "270,336"}},
        {"sprite of 2 x 1 units", {}, {}, {1, 1, 1}, wide, {}, {"174,432", "366,432", "366,528", "174,528"}},
        // A roll of +90 turns right into up: the sprite's top-left corner goes to the lower left.
        {"rolled 90", {}, {0, 0, 90}, {1, 1, 1}, nullptr, {}, {"222,528", "222,432", "318,432", "318,528"}},
        // A yaw of 60 shortens the x axis to half; z is dropped.
        {"yawed 60", {}, {0, 60, 0}, {1, 1, 1}, nullptr, {}, {"246,432", "294,432", "294,528", "246,528"}},
        {"camera moved right",
         {},
         {},
         {1, 1, 1},
         nullptr,
         {1, 0, -10},
         {"126,432", "222,432", "222,528", "126,528"}},
    };
    for (const Case& test : cases) {
        SpriteRenderer* square = Square("square", test.position);
        square->transform()->SetEulerAngles(test.euler);
        square->transform()->SetLocalScale(test.scale);
        square->sprite = test.sprite;
        camera->transform()->SetPosition(test.cameraPosition);
        Build();
        ASSERT_EQ(batch.quadCount(), 1) << test.what;
        EXPECT_EQ(Corners(0), test.corners) << test.what;
        Destroy(square->gameObject());
        run.Step();
    }
}

TEST_F(SpriteBatchTest, AChildTakesItsParentsRotationAndScale) {
    GameObject* root = GameObject::Create("root");
    root->transform()->SetLocalScale({2, 2, 2});
    root->transform()->SetEulerAngles({0, 0, 90});
    SpriteRenderer* child = Square("child", {});
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    Build();
    // The child sits two units up, twice the size, rolled with its parent.
    EXPECT_EQ(Corners(0), (CornerList{"174,384", "174,192", "366,192", "366,384"}));
}

TEST_F(SpriteBatchTest, OnlyVisibleRenderersInTheViewAreCollected) {
    Square("shown", {0, 0, 0});
    Square("inactive", {0, 0, 0})->gameObject()->SetActive(false);
    GameObject* parent = GameObject::Create("inactive parent");
    Square("under inactive parent", {0, 0, 0})->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    Square("disabled", {0, 0, 0})->enabled = false;
    Square("transparent", {0, 0, 0}, {1, 1, 1, 0});
    Square("left of the view", {-3.4f, 0, 0});
    Square("above the view", {0, 5.6f, 0});
    Square("edge of the view", {-3.2f, 5.4f, 0});
    Build();
    EXPECT_EQ(batch.quadCount(), 2);
}

TEST_F(SpriteBatchTest, QuadsGoBackToFrontAndInCreationOrderAtEqualDepth) {
    Square("near", {0, 0, -1}, {10 / 255.0f, 0, 0});
    Square("far", {0, 0, 3}, {20 / 255.0f, 0, 0});
    Square("middle a", {0, 0, 1}, {30 / 255.0f, 0, 0});
    Square("middle b", {0, 0, 1}, {40 / 255.0f, 0, 0});
    Square("middle c", {0, 0, 1}, {50 / 255.0f, 0, 0});
    Square("minus zero", {0, 0, -0.0f}, {60 / 255.0f, 0, 0});
    Square("plus zero", {0, 0, 0}, {70 / 255.0f, 0, 0});
    Square("behind", {0, 0, -2.5f}, {80 / 255.0f, 0, 0});
    Build();
    EXPECT_EQ(DrawOrder(), (std::vector<int>{20, 30, 40, 50, 60, 70, 10, 80}));
}

TEST_F(SpriteBatchTest, RunsSplitWhereTheTextureChanges) {
    const auto stone = std::make_shared<Sprite>(Sprite{"stone.png", 1, 1, 1});
    const auto stoneAgain = std::make_shared<Sprite>(Sprite{"stone.png", 1, 1, 1});
    const auto grass = std::make_shared<Sprite>(Sprite{"grass.png", 1, 1, 1});
    Square("plain", {0, 0, 0});
    Square("plain", {0, 0, 0});
    Square("stone", {0, 0, 0})->sprite = stone;
    Square("same file", {0, 0, 0})->sprite = stoneAgain;
    Square("grass", {0, 0, 0})->sprite = grass;
    Square("plain", {0, 0, 0});
    Build();
    ASSERT_EQ(batch.runs().size(), 4u);
    const int expected[4][2] = {{0, 8}, {8, 8}, {16, 4}, {20, 4}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(batch.runs()[i].firstVertex, expected[i][0]) << "run " << i;
        EXPECT_EQ(batch.runs()[i].vertexCount, expected[i][1]) << "run " << i;
    }
    EXPECT_EQ(batch.runs()[0].sprite, nullptr);
    EXPECT_EQ(batch.runs()[1].sprite, stone);
    EXPECT_EQ(batch.runs()[2].sprite, grass);
    EXPECT_GE(batch.quadIndices().size(), 6u * 2);
    EXPECT_EQ(std::vector<int>(batch.quadIndices().begin(), batch.quadIndices().begin() + 12),
              (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
}

TEST_F(SpriteBatchTest, VerticesCarryEightBitColourAndTextureCorners) {
    Square("tinted", {0, 0, 0}, {1, 0.5f, -1, 2});
    Build();
    const std::vector<SpriteVertex>& vertices = batch.vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].color, (Color32{255, 128, 0, 255}));
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vertices[static_cast<std::size_t>(i)].u, uv[i][0]);
        EXPECT_EQ(vertices[static_cast<std::size_t>(i)].v, uv[i][1]);
    }
}

TEST_F(SpriteBatchTest, ABuildReplacesThePreviousFrame) {
    SpriteRenderer* square = Square("square", {0, 0, 0});
    Build();
    Build();
    EXPECT_EQ(batch.quadCount(), 1);
    square->enabled = false;
    Build();
    EXPECT_EQ(batch.quadCount(), 0);
    EXPECT_TRUE(batch.runs().empty());
}

// The batch keeps its list of renderers between frames: each change to what the scenes hold, made between
// two builds, shows in the second.
TEST(SpriteBatchContentsTest, ABuildFollowsEveryChangeToTheScenesContents) {
    struct Case {
        const char* change;
        void (*make)(SpriteView& test, SpriteRenderer& a, SpriteRenderer& b);
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {"a new object with a renderer",
         [](SpriteView& test, SpriteRenderer&, SpriteRenderer&) {
             test.Square("c", {0, 0, 0}, {3 / 255.0f, 0, 0});
         },
         {1, 2, 3}},
        {"a second renderer on an object",
         [](SpriteView&, SpriteRenderer& a, SpriteRenderer&) {
             a.gameObject()->AddComponent<SpriteRenderer>()->color = {4 / 255.0f, 0, 0, 1};
         },
         {1, 4, 2}},
        {"an object deactivated",
         [](SpriteView&, SpriteRenderer& a, SpriteRenderer&) { a.gameObject()->SetActive(false); },
         {2}},
        {"a parent deactivated",
         [](SpriteView&, SpriteRenderer& a, SpriteRenderer& b) {
             b.transform()->SetParent(a.transform());
             a.gameObject()->SetActive(false);
         },
         {}},
        {"an object moved under an inactive parent",
         [](SpriteView&, SpriteRenderer&, SpriteRenderer& b) {
             GameObject* parent = GameObject::Create("inactive");
             parent->SetActive(false);
             b.transform()->SetParent(parent->transform());
         },
         {1}},
        {"a renderer destroyed",
         [](SpriteView& test, SpriteRenderer& a, SpriteRenderer&) {
             Destroy(&a);
             test.run.Step();
         },
         {2}},
        {"an object destroyed",
         [](SpriteView& test, SpriteRenderer&, SpriteRenderer& b) {
             Destroy(b.gameObject());
             test.run.Step();
         },
         {1}},
        {"an object moved to the scene that survives loads, which comes after the active scene",
         [](SpriteView&, SpriteRenderer& a, SpriteRenderer&) { DontDestroyOnLoad(a.gameObject()); },
         {2, 1}},
    };
    for (const Case& c : cases) {
        SpriteView test;
        SpriteRenderer* a = test.Square("a", {0, 0, 0}, {1 / 255.0f, 0, 0});
        SpriteRenderer* b = test.Square("b", {0, 0, 0}, {2 / 255.0f, 0, 0});
        test.Build();
        ASSERT_EQ(test.DrawOrder(), (std::vector<int>{1, 2})) << c.change;
        c.make(test, *a, *b);
        test.Build();
        EXPECT_EQ(test.DrawOrder(), c.drawn) << c.change;
    }
}

// A batch kept by the backend outlives scenes and runs: what it drew before is never read again.
TEST(SpriteBatchLifetimeTest, ABatchDrawsOnlyTheCurrentRunAndScene) {
    SpriteBatch batch;
    const auto square = [](Color color) {
        GameObject::Create("square")->AddComponent<SpriteRenderer>()->color = color;
    };
    const auto build = [&batch] {
        Camera* camera = Camera::main();
        batch.Build(*camera, 540, 960);
        return batch.vertices().empty() ? -1 : batch.vertices()[0].color.r;
    };
    const auto cameraAndSquare = [&square](Color color) {
        GameObject::Create("camera")->AddComponent<Camera>();
        square(color);
    };
    {
        testing_support::TestEngine run;
        cameraAndSquare({1 / 255.0f, 0, 0, 1});
        EXPECT_EQ(build(), 1);
        SceneManager::AddSceneToBuild("next", [&](Scene&) { cameraAndSquare({2 / 255.0f, 0, 0, 1}); });
        SceneManager::LoadScene(0);
        run.Step(2);
        EXPECT_EQ(build(), 2);
    }
    testing_support::TestEngine run;
    GameObject::Create("camera")->AddComponent<Camera>();
    EXPECT_EQ(build(), -1);
    square({3 / 255.0f, 0, 0, 1});
    EXPECT_EQ(build(), 3);
}

} // namespace

// The camera frames an area of its minimum aspect: a view narrower than that keeps the area's width and
// shows more height; a portrait view up to a square one is framed by the area's height, 96 pixels a unit
// here; a landscape view frames the area turned on its side, by its width while that holds the square as
// wide as the area with the strip a portrait view leaves under it (a share (1 - 0.5625) / 2 of its
// height), and by that square and strip beyond.
TEST_F(SpriteBatchTest, TheFramedAreaStandsOnPortraitViewsAndLiesOnItsSideOnLandscapeOnes) {
    camera->minimumAspect = 540.0f / 960.0f;
    Square("square", {});
    struct Case {
        int width;
        int height;
        CornerList corners;
    };
    const Case cases[] = {
        {540, 960, {"222,432", "318,432", "318,528", "222,528"}},
        {540, 1170, {"222,537", "318,537", "318,633", "222,633"}},
        {720, 960, {"312,432", "408,432", "408,528", "312,528"}},
        {960, 960, {"432,432", "528,432", "528,528", "432,528"}},
        // 10 units across, 108 pixels a unit.
        {1080, 960, {"486,426", "594,426", "594,534", "486,534"}},
        // 7.2 units high, the square's 5.625 and the strip, 133.3 pixels a unit.
        {1920, 960, {"893,413", "1027,413", "1027,547", "893,547"}},
        {2560, 960, {"1213,413", "1347,413", "1347,547", "1213,547"}},
    };
    for (const Case& test : cases) {
        batch.Build(*camera, test.width, test.height);
        EXPECT_EQ(Corners(0), test.corners) << test.width << " x " << test.height;
    }
}

// The fog tints by world depth, from none at its start to its density at its end and beyond; alpha and
// every colour in front of the start stay exact.
TEST_F(SpriteBatchTest, FogTintsEachQuadByItsDepth) {
    camera->fogColor = Color::white();
    camera->fogDensity = 0.5f;
    camera->fogStart = -2;
    camera->fogEnd = 2;
    Square("in front", {0, 0, -3}, {0, 0, 0, 0.5f});
    Square("at the start", {0, 0, -2}, {0, 0, 0, 0.5f});
    Square("half way", {0, 0, 0}, {0, 0, 0, 0.5f});
    Square("at the end", {0, 0, 2}, {0, 0, 0, 0.5f});
    Square("beyond", {0, 0, 5}, {0, 0, 0, 0.5f});
    Build();
    std::vector<int> greys;
    for (int quad = 0; quad < batch.quadCount(); ++quad) {
        const Color32 color = batch.vertices()[static_cast<std::size_t>(quad * 4)].color;
        EXPECT_EQ(color.a, 128);
        greys.push_back(color.g);
    }
    EXPECT_EQ(greys, (std::vector<int>{128, 128, 64, 0, 0})) << "back to front";
}
