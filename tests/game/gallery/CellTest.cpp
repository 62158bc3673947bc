/*
 * Checks how a gallery cell chooses between its open, lock and complete faces from a picture's
 * saved ad count and completion flag, and how sections deal out picture indices to their cells.
 * The fixture first registers a three-picture database and a save component; a test then writes
 * saved values, wires a cell by hand and calls Refresh, which turns those values into a face.
 * Results are read back from the cell's state, the faces' active flags and alpha, their texts and
 * sprite, and the engine's log. Saved values therefore have to be written before the refresh that
 * should show them.
 */
#include "game/gallery/Cell.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/gallery/CellGroup.h"
#include "game/gallery/GroupsController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using game::Cell;
using game::CellState;
using game::SaveManager;

namespace {

// The alpha of 0 makes an untouched face distinguishable: Shows passes only after something has
// raised it to 1.
CanvasGroup* AddFace(const char* name, Transform* parent) {
    auto* object = GameObject::Create(name);
    object->transform()->SetParent(parent);
    auto* face = object->AddComponent<CanvasGroup>();
    face->alpha = 0;
    return face;
}

// A cell wired as the editor would: three transparent faces, the number on the open face, the counter on
// the lock face's child "Text", the sprite on the complete face, and every face active.
struct WiredCell {
    Cell* cell;
    Text* number;
    Text* count;
    Image* sprite;

    // The cell is created in the initialiser list because the body parents each face to its
    // transform. The struct holds plain pointers and has no destructor, so dropping a WiredCell
    // leaves its game objects alone.
    explicit WiredCell(const char* name) : cell(GameObject::Create(name)->AddComponent<Cell>()) {
        cell->openGroup = AddFace("open", cell->transform());
        number = cell->openGroup->gameObject()->AddComponent<Text>();
        cell->lockGroup = AddFace("lock", cell->transform());
        count = GameObject::Create("Text")->AddComponent<Text>();
        count->transform()->SetParent(cell->lockGroup->transform());
        cell->completeGroup = AddFace("complete", cell->transform());
        sprite = cell->completeGroup->gameObject()->AddComponent<Image>();
    }
};

// The active flag alone is not enough, since a freshly wired face is active already, with alpha 0.
bool Shows(const Ref<CanvasGroup>& face) {
    return face->gameObject()->activeSelf() && face->alpha == 1;
}

// Ignores alpha, so a fresh transparent face does not count as hidden; the cell has to switch the
// object off.
bool Hidden(const Ref<CanvasGroup>& face) {
    return !face->gameObject()->activeSelf();
}

// A gallery of pictures needing 0, 3 and 3 ads, each with a sprite of its own, and a save store with a
// key prefix.
struct GalleryCell : ::testing::Test {
    // Declared before database because members are initialised in this order, and the engine has
    // to exist before a game object is created in it.
    testing_support::TestEngine run;
    game::PictureDataBase* database = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();

    GalleryCell() {
        for (int adsNeeded : {0, 3, 3}) {
            game::Palette picture;
            picture.countAdsForOpen = adsNeeded;
            picture.sprite = std::make_shared<Sprite>();
            database->pictures.push_back(picture);
        }
        // The cells are not handed the database directly; they depend on this shared getter, so it
        // is set before a test body runs.
        game::DataBaseGetter::Instance().galleryDatabase = database;
        // The prefix goes in front of the stored name: a flag saved as "Picture2Complete" lands in
        // the store as "pc_Picture2Complete".
        GameObject::Create("save")->AddComponent<SaveManager>()->keyPrefix = "pc_";
    }
};

} // namespace

TEST_F(GalleryCell, FaceFollowsTheSavedCompletionAndAdCount) {
    struct Case {
        const char* name;
        int index;
        int watched;
        bool complete;
        CellState state;
    };
    // Picture 0 needs no ads, so 0 watched opens it; picture 1 with 1 of 3 stays locked; picture 2
    // with 3 of 3 opens. The last row has watched 0 of 3 and is still Completed, so the completion
    // flag outranks the ad count.
    const Case cases[] = {
        {"no ads needed", 0, 0, false, CellState::Open},
        {"one of three ads watched", 1, 1, false, CellState::Locked},
        {"all three ads watched", 2, 3, false, CellState::Open},
        {"completed while ads were still needed", 1, 0, true, CellState::Completed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string picture = "Picture" + std::to_string(test.index);
        // The rows share one save store, so both keys are written each time. Without that, the
        // last row would still find the 1 ad that the second row saved for the same picture.
        SaveManager::Set(picture + "CountAds", test.watched);
        SaveManager::Set(picture + "Complete", test.complete ? 1 : 0);
        // A new cell for each row starts with three active, transparent faces, so no face can pass
        // because of an earlier row.
        WiredCell wired("cell");
        Cell* cell = wired.cell;

        cell->Refresh(test.index);

        EXPECT_EQ(cell->state(), test.state);
        switch (test.state) {
        case CellState::Open:
            EXPECT_TRUE(Shows(cell->openGroup));
            // The number on the face counts from 1: index 0 reads "1" and index 2 reads "3".
            EXPECT_EQ(wired.number->text, std::to_string(test.index + 1));
            EXPECT_TRUE(Hidden(cell->lockGroup));
            EXPECT_TRUE(Hidden(cell->completeGroup));
            break;
        case CellState::Locked:
            EXPECT_TRUE(Shows(cell->lockGroup));
            EXPECT_EQ(wired.count->text, "1/3");
            EXPECT_TRUE(Hidden(cell->openGroup));
            EXPECT_TRUE(Hidden(cell->completeGroup));
            break;
        case CellState::Completed:
            EXPECT_TRUE(Shows(cell->completeGroup));
            // The fixed 1 matches the single completed row; a further completed row with another
            // index would need its own picture here.
            EXPECT_EQ(wired.sprite->sprite, database->pictures[1].sprite);
            EXPECT_TRUE(Hidden(cell->openGroup));
            EXPECT_TRUE(Hidden(cell->lockGroup));
            break;
        }
    }
}

TEST_F(GalleryCell, MarkCompletedStoresTheFlagUnderThePrefixAndRefreshCurrentShowsTheSprite) {
    WiredCell wired("cell");
    Cell* cell = wired.cell;
    // Nothing is saved for picture 2, which needs 3 ads, so the cell starts out locked.
    cell->Refresh(2);
    ASSERT_EQ(cell->state(), CellState::Locked);

    cell->MarkCompleted();
    // Reads the store directly instead of through SaveManager, so the whole key is checked, prefix
    // included.
    EXPECT_EQ(KeyValueStore::GetInt("pc_Picture2Complete", 0), 1);
    EXPECT_EQ(cell->state(), CellState::Locked) << "the face changes only at a refresh";

    // Takes no index: the cell draws again the picture of its last Refresh, here 2.
    cell->RefreshCurrent();
    EXPECT_EQ(cell->state(), CellState::Completed);
    EXPECT_EQ(wired.sprite->sprite, database->pictures[2].sprite);
}

TEST_F(GalleryCell, AnIndexOutsideTheGalleryIsReportedAndLeavesTheFaceAsItWas) {
    WiredCell wired("cell 1");
    Cell* cell = wired.cell;
    // A valid refresh first gives the cell a known face, locked with "0/3", which the bad indices
    // below must not disturb.
    cell->Refresh(1);
    ASSERT_EQ(cell->state(), CellState::Locked);
    // Valid indices are 0 to 2, so 3 is the first past the end and -1 the first below the start.
    for (int index : {3, -1}) {
        cell->Refresh(index);
        EXPECT_TRUE(
            run.log().Contains("Cell \"cell 1\": picture index " + std::to_string(index) +
                               " is outside the gallery database (3 pictures); the face is left as it was"));
        EXPECT_EQ(cell->state(), CellState::Locked);
        EXPECT_TRUE(Shows(cell->lockGroup));
        EXPECT_EQ(wired.count->text, "0/3");
    }
}

TEST_F(GalleryCell, AFaceMissingFromTheWiringIsReportedAndNothingChanges) {
    WiredCell wired("cell 1");
    Cell* cell = wired.cell;
    // Picture 0 would use the open face, not the missing one. The refresh still stops before
    // changing anything, so the open face keeps alpha 0 and its number stays empty.
    cell->completeGroup = nullptr;
    cell->Refresh(0);
    EXPECT_TRUE(run.log().Contains(
        "Cell \"cell 1\": no completeGroup with an Image on its object; the face is left as it was"));
    EXPECT_EQ(cell->openGroup->alpha, 0);
    EXPECT_EQ(wired.number->text, "");
}

TEST_F(GalleryCell, RewardsOpenALockedPictureOnceItsAdsAreWatched) {
    SaveManager::Set("Picture1CountAds", 1);
    WiredCell wired("cell");
    wired.cell->Refresh(1);
    // No Refresh follows the reward, so the call itself has to count the ad and redraw the cell: 1
    // saved becomes "2/3", and the second reward makes 3 of 3 and opens it.
    wired.cell->OnUnlockAdWatched();
    EXPECT_EQ(wired.cell->state(), CellState::Locked);
    EXPECT_EQ(wired.count->text, "2/3");
    wired.cell->OnUnlockAdWatched();
    EXPECT_EQ(wired.cell->state(), CellState::Open) << "three of three ads";
    EXPECT_EQ(wired.number->text, "2");
}

TEST_F(GalleryCell, SectionsNumberTheirCellsOneAfterAnother) {
    // Seven copies added to the fixture's three make ten pictures, enough for the 4 + 6 cells
    // below.
    for (int i = 0; i < 7; ++i) {
        database->pictures.push_back(database->pictures[0]);
    }
    // Filled across both sections, so a cell's place in this vector equals the picture index it
    // should get.
    std::vector<std::unique_ptr<WiredCell>> cells;
    auto* groups = GameObject::Create("Groups")->AddComponent<game::GroupsController>();
    for (const int size : {4, 6}) {
        auto* group = GameObject::Create("Section")->AddComponent<game::CellGroup>();
        for (int i = 0; i < size; ++i) {
            cells.push_back(std::make_unique<WiredCell>("cell"));
            group->cells.emplace_back(cells.back()->cell);
        }
        groups->groups.emplace_back(group);
    }
    // The first section takes indices 0 to 3 and the second 4 to 9, so the second starts at the
    // sum of the sizes before it. Index 10 belongs to no cell and gives null.
    groups->RefreshAll();
    EXPECT_EQ(cells[4]->cell->index(), 4) << "the second section's first cell";
    EXPECT_EQ(cells[4]->number->text, "5");
    EXPECT_EQ(groups->groups[1]->firstIndex(), 4);
    EXPECT_EQ(groups->CellShowing(9), cells[9]->cell);
    EXPECT_EQ(groups->CellShowing(10), nullptr);
}
