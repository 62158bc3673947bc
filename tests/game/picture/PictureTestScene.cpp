/*
 * Builds the pictures and the scene that the tests of the picture builder share. PictureFromRows
 * and FullPicture make records on the one test palette; the scene's constructor creates the
 * objects and connects the builder to them. A test normally fills the pool, adds a picture, starts
 * a build with the index it got back, and then inspects the objects under the picture root. The
 * lookups tell pixels from groups by the object name "Parent".
 */
#include "tests/game/picture/PictureTestScene.h"

#include "engine/rendering/SpriteRenderer.h"

using namespace engine;

namespace testing_support {

std::vector<Color> TestPalette() {
    // Five entries, so cells in the test pictures may use the indices 0 to 4.
    return {Color::clear(), Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1, 0.5f)};
}

// Needs at least one row, and the first row sets the width, so no other row may be shorter.
game::Palette PictureFromRows(const std::vector<std::string>& rows) {
    game::Palette picture;
    picture.palette = TestPalette();
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    picture.twoGrid.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Turns the text upside down, since grid columns start at the bottom: with three rows,
            // y 0 reads rows[2] and y 2 reads rows[0].
            const char cell = rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)];
            // Taking '0' away turns the digit into its number, '3' into 3; characters other than
            // '.' and digits are not caught.
            picture.twoGrid[static_cast<std::size_t>(x)].gridElements.push_back(
                cell == '.' ? 0 : static_cast<std::uint8_t>(cell - '0'));
        }
    }
    return picture;
}

game::Palette FullPicture(int width, int height, std::uint8_t value) {
    game::Palette picture;
    picture.palette = TestPalette();
    // Makes one column and copies it width times; a width of 0 gives a picture without columns.
    picture.twoGrid.assign(static_cast<std::size_t>(width), game::GridElement{std::vector<std::uint8_t>(
                                                                static_cast<std::size_t>(height), value)});
    return picture;
}

PictureTestScene::PictureTestScene(unsigned seed) : run(seed) {
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    pictureRoot = GameObject::Create("Picture")->transform();
    poolRoot = GameObject::Create("Pool")->transform();
    pixelTemplate = GameObject::Create("Pixel");
    pixelTemplate->AddComponent<SpriteRenderer>();
    pixelTemplate->SetActive(false);
    database = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();

    GameObject* builderObject = GameObject::Create("Builder");
    // The builder's object stays inactive until its three fields are set, so it is not active with
    // a field still missing.
    builderObject->SetActive(false);
    builder = builderObject->AddComponent<game::CreatePicture>();
    builder->pixelTemplate = pixelTemplate;
    builder->pictureRoot = pictureRoot;
    builder->poolRoot = poolRoot;
    builderObject->SetActive(true);

    runner = GameObject::Create("Cell")->AddComponent<RoutineRunner>();
}

void PictureTestScene::FillPool() {
    run.Step(22);
}

int PictureTestScene::AddPicture(game::Palette picture) {
    database->pictures.push_back(std::move(picture));
    // Pictures are appended, so the new one has the last index and earlier indices stay valid.
    return static_cast<int>(database->pictures.size()) - 1;
}

RoutineHandle PictureTestScene::Build(int pictureIndex, bool showFinished, int clusterChance,
                                      int clusterChanceStep) {
    // The routine runs on runner and not on the builder, as it does when a gallery cell starts the
    // build.
    return runner->StartRoutine(
        builder->BuildPicture(*database, pictureIndex, showFinished, clusterChance, clusterChanceStep));
}

Transform* PictureTestScene::PixelAtCell(const game::Palette& picture, int x, int y) const {
    // The cell's place in a picture centred on the origin. The halves are integer divisions: a
    // width of 5 spans x -2 to 2, a width of 4 spans -2 to 1. These are whole numbers, so the
    // exact comparison below holds, and z is left out of it.
    const Vector3 expected(static_cast<float>(x - picture.width() / 2),
                           static_cast<float>(y - picture.height() / 2), 0);
    for (const Ref<Transform>& placed : builder->PlacedObjects()) {
        const Vector3 position = placed->position();
        // A group's own object may stand at the same x and y as a pixel, so objects named "Parent"
        // are passed over.
        if (placed->gameObject()->name != "Parent" && position.x == expected.x && position.y == expected.y) {
            return placed.get();
        }
    }
    // Null for an empty cell or one whose pixel has not been placed yet.
    return nullptr;
}

std::vector<Transform*> PictureTestScene::RootChildren() const {
    std::vector<Transform*> children;
    for (int i = 0; i < pictureRoot->childCount(); ++i) {
        children.push_back(pictureRoot->GetChild(i));
    }
    return children;
}

// Looks only at direct children of the picture root, so a group inside another group would not be
// listed.
std::vector<Transform*> PictureTestScene::Groups() const {
    std::vector<Transform*> groups;
    for (Transform* child : RootChildren()) {
        if (child->gameObject()->name == "Parent") {
            groups.push_back(child);
        }
    }
    return groups;
}

} // namespace testing_support
