/*
 * Plays a whole gallery level the way a player would: the picture is built, dragged to its target,
 * snapped, revealed and counted, with a gallery cell and the game screen taking part. What must
 * hold at the moment of an event is checked inside a listener on Solved or Finished; what must
 * last is checked 30 frames after the end. A second, shorter test builds a picture of 64 by 64
 * squares to show that there are enough pieces for it.
 */
#include "engine/objects/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gallery/Cell.h"
#include "game/ui/GameScreen.h"
#include "tests/support/DragDriver.h"
#include "tests/support/GameplayScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::DragDriver;
using testing_support::GameplayScene;
using testing_support::RecordedEvent;

namespace {

CanvasGroup* Face(const char* name) {
    return GameObject::Create(name)->AddComponent<CanvasGroup>();
}

// A gallery cell for picture 0 with its three faces wired as the editor would.
game::Cell* GalleryCell() {
    GameObject* object = GameObject::Create("Cell 0");
    // The object stays inactive while it is wired, so the cell becomes active only once its three
    // groups are set; Refresh comes last because it needs them.
    object->SetActive(false);
    auto* cell = object->AddComponent<game::Cell>();
    cell->openGroup = Face("Open");
    cell->openGroup->gameObject()->AddComponent<Text>();
    cell->lockGroup = Face("Lock");
    GameObject* lockText = GameObject::Create("Text");
    lockText->AddComponent<Text>();
    lockText->transform()->SetParent(cell->lockGroup->transform());
    cell->completeGroup = Face("Complete");
    cell->completeGroup->gameObject()->AddComponent<Image>();
    object->SetActive(true);
    cell->Refresh(0);
    return cell;
}

// Pieces without a sprite renderer are passed over, and a builder with no pieces counts as
// visible. The check after the build that something is still hidden therefore also proves that
// there are pieces.
bool AllPixelsVisible(const game::CreatePicture& builder) {
    for (const Ref<Transform>& placed : builder.PlacedObjects()) {
        if (auto* renderer = placed->gameObject()->GetComponent<SpriteRenderer>();
            renderer && renderer->color.a < 1) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(PlayedLevel, AGalleryPictureIsDraggedToItsSolutionSnappedRevealedAndCounted) {
    GameplayScene scene({{0, 0}}, 3);
    scene.StartUp();
    game::Cell* cell = GalleryCell();
    game::GameScreen::Instance().inGame = true;
    scene.StartLevel(0, cell);
    ASSERT_TRUE(scene.run.StepUntil([&] { return scene.rotate->RotationEnabled(); }, 200));
    const Vector3 start = scene.pictureRoot->eulerAngles();
    EXPECT_FALSE(AllPixelsVisible(*scene.builder)) << "the corners start hidden";

    std::vector<std::string> trace;
    // These checks run during the event itself, so the cell, the saved counts and the flat pieces
    // have to be ready by the time this listener is called, not some frames later.
    scene.rotate->Solved().AddListener([&](Vector3 target) {
        trace.push_back("solved");
        EXPECT_EQ(target, Vector3{});
        EXPECT_FALSE(scene.rotate->RotationEnabled());
        EXPECT_EQ(cell->state(), game::CellState::Completed) << "marked, then redrawn";
        EXPECT_EQ(KeyValueStore::GetInt("NumFinished", 0), 1);
        EXPECT_EQ(KeyValueStore::GetInt("TotalFinished", 0), 1);
        for (const Ref<Transform>& placed : scene.builder->PlacedObjects()) {
            EXPECT_EQ(placed->localRotation(), Quaternion::identity()) << "the builder laid every piece flat";
        }
    });
    scene.rotate->Finished().AddListener([&] {
        trace.push_back("finished");
        EXPECT_EQ(scene.pictureRoot->eulerAngles(), Vector3{}) << "snapped home, roll removed";
        EXPECT_TRUE(AllPixelsVisible(*scene.builder)) << "the reveal is over";
    });

    DragDriver driver(scene.run);
    ASSERT_TRUE(driver.DragTo({0, 0})) << "from " << start.x << ", " << start.y << ", " << start.z;
    EXPECT_TRUE(game::GameScreen::Instance().pressed) << "the finger is still down in the solve frame";
    ASSERT_TRUE(scene.StepUntilFinished());
    scene.run.Step(30);

    EXPECT_EQ(trace, (std::vector<std::string>{"solved", "finished"}));
    EXPECT_FALSE(game::GameScreen::Instance().pressed);
    // The whole list is compared, so an extra, repeated or reordered event fails as well.
    EXPECT_EQ(scene.analytics.events(), (std::vector<RecordedEvent>{{"StartPuzzleNum0", std::nullopt},
                                                                    {"FirstTry", std::nullopt},
                                                                    {"PuzzleCompleted1", std::nullopt}}));
    EXPECT_EQ(KeyValueStore::GetInt("FirstTry", 0), 1);
    // Both counts were already 1 at the solve; reading them again shows that the snap and Finished
    // add nothing to them.
    EXPECT_EQ(KeyValueStore::GetInt("NumFinished", 0), 1);
    EXPECT_EQ(KeyValueStore::GetInt("TotalFinished", 0), 1);
    EXPECT_EQ(KeyValueStore::GetInt("pc_Picture0Complete", 0), 1);
    EXPECT_EQ(KeyValueStore::GetInt("pc_LevelCompleted", 0), 1);
    EXPECT_EQ(scene.rotate->finishedThisRun, 1);
    EXPECT_EQ(scene.progress->levelsCompleted, 1);
}

TEST(GameplaySceneStart, LeavesAPoolForTheLargestPicture) {
    GameplayScene scene;
    // Has to be in place before StartUp, so that the scene starts with the large picture in its
    // database. Its 64 * 64 squares are the 4096 pieces expected below, and building them gets 600
    // frames where the small pictures get 200 or fewer.
    scene.database->pictures[0] = testing_support::SquarePicture(64);
    scene.StartUp();
    scene.StartLevel(0);
    EXPECT_TRUE(scene.run.StepUntil([&] { return scene.rotate->RotationEnabled(); }, 600));
    EXPECT_GE(scene.builder->PlacedObjects().size(), 4096u);
}
