/*
 * Assembles a playable level scene from code, with one plain picture in its gallery. The
 * constructor creates the objects in dependency order, waking each configured component once its
 * fields are set. A test then lets the square pool fill, starts a level or merely enables
 * rotation, and steps the engine; listeners count the solved and finished events that the waiting
 * method relies on.
 */
#include "tests/support/GameplayScene.h"

#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveManager.h"

using namespace engine;

namespace testing_support {

namespace {

// Carries no behaviour of its own; it exists to be handed to PictureRotate::StartLevel.
struct BuildRunner : Behaviour {};

// Adds the component to an object made inactive first, so its fields are set before it wakes.
template <class T> T* AddInactive(GameObject*& object, const char* name) {
    // The object comes back through the reference, still inactive: the caller sets the fields and
    // then activates it.
    object = GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

// A full-screen panel without a graphic of its own, hidden until shown: only its buttons take pointers.
game::CanvasGroupAnimation* HiddenPanel(const char* name, Transform* canvas) {
    GameObject* panel = GameObject::Create(name);
    panel->transform()->SetParent(canvas);
    panel->AddComponent<RectTransform>()->Fill();
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0;
    game::UIController::SetPanelInput(*group, false);
    return panel->AddComponent<game::CanvasGroupAnimation>();
}

} // namespace

// Every cell holds palette index 1, the red, and none holds index 0, the clear entry. A side of 4
// therefore gives 16 coloured squares and no gaps.
game::Palette SquarePicture(int side) {
    game::Palette picture;
    picture.palette = {Color::clear(), Color(1, 0, 0)};
    picture.twoGrid.assign(static_cast<std::size_t>(side),
                           game::GridElement{std::vector<std::uint8_t>(static_cast<std::size_t>(side), 1)});
    return picture;
}

GameplayScene::GameplayScene(std::vector<Vector2> targetAngles, unsigned seed,
                             const std::filesystem::path& dataFolder)
    : run(seed, dataFolder) {
    // Reused for each component made inactive, so each object must be activated before the next
    // AddInactive call overwrites the pointer.
    GameObject* object = nullptr;
    auto* save = AddInactive<game::SaveManager>(object, "SaveManager");
    save->keyPrefix = KeyPrefix;
    object->SetActive(true);

    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    rotate = AddInactive<game::PictureRotate>(object, "Picture");
    rotate->targetAngles = std::move(targetAngles);
    pictureRoot = object->transform();
    object->SetActive(true);
    poolRoot = GameObject::Create("Pool")->transform();
    // Switched off once it has its renderer, so the template does not appear in the scene as a
    // square.
    pixelTemplate = GameObject::Create("Pixel");
    pixelTemplate->AddComponent<SpriteRenderer>();
    pixelTemplate->SetActive(false);

    // A single picture, so 0 is the only valid index until a test adds more. The getter below
    // shares this same database, so pictures added here are seen through both.
    database = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();
    database->pictures.push_back(SquarePicture());
    auto* getter = AddInactive<game::DataBaseGetter>(object, "DataBaseGetter");
    getter->galleryDatabase = database;
    object->SetActive(true);

    // Needs the template and both roots, which is why they are created earlier.
    builder = AddInactive<game::CreatePicture>(object, "CreatePicture");
    builder->pixelTemplate = pixelTemplate;
    builder->pictureRoot = pictureRoot;
    builder->poolRoot = poolRoot;
    object->SetActive(true);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    // First under the canvas, so the panels' buttons lie over it.
    GameObject* panel = GameObject::Create("InputPanel");
    panel->transform()->SetParent(canvas->transform());
    panel->AddComponent<RectTransform>()->Fill();
    // A clear graphic draws nothing visible but gives the panel an area that takes pointers, which
    // the drags depend on.
    panel->AddComponent<Graphic>()->color = Color::clear();
    input = panel->AddComponent<game::InputPanel>();

    ui = AddInactive<game::UIController>(object, "UIController");
    ui->galleryPanel = HiddenPanel("GalleryPanel", canvas->transform());
    ui->privacyPanel = HiddenPanel("PrivacyPanel", canvas->transform());
    ui->gamePanel = HiddenPanel("GamePanel", canvas->transform());
    ui->winPanel = HiddenPanel("WinPanel", canvas->transform());
    ui->puzzlePanel = HiddenPanel("PuzzlePanel", canvas->transform());
    ratePanel = HiddenPanel("RatePanel", canvas->transform());
    ui->ratePanel = ratePanel;
    object->SetActive(true);

    progress = GameObject::Create("LevelProgress")->AddComponent<game::LevelProgress>();
    buildRunner = GameObject::Create("BuildRunner")->AddComponent<BuildRunner>();

    // Both listeners capture this, so the scene must stay at the same address while events can
    // still fire. The counts run on across levels and are not reset here.
    rotate->Solved().AddListener([this](Vector3) { ++solvedCount; });
    rotate->Finished().AddListener([this] { ++finishedCount; });
}

void GameplayScene::StartUp() {
    // Waits until the pool holds MaxPixels objects, for at most 100 frames. The result of the wait
    // is dropped, so a pool that is still short shows up only in what the test does next.
    run.StepUntil([this] { return poolRoot->childCount() >= game::PictureDataBase::MaxPixels; }, 100);
}

void GameplayScene::StartLevel(int pictureIndex, game::LevelCell* cell) {
    game::LevelStart level(database, pictureIndex, game::OutcomeKind::Gallery);
    level.cell = cell;
    rotate->StartLevel(*buildRunner, std::move(level));
}

void GameplayScene::EnableRotationWithoutPicture() {
    // Preparation comes first, then the built event is raised by hand in place of a real build.
    // That lets rotation come on without any squares, within 60 frames at most.
    rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
    builder->PictureBuilt().Invoke();
    run.StepUntil([this] { return rotate->RotationEnabled(); }, 60);
}

// The count is a total since the scene was made: to wait for a second level's finish, pass 2, as 1
// is already met by the first.
bool GameplayScene::StepUntilFinished(int count, int maxFrames) {
    return run.StepUntil([&] { return finishedCount >= count; }, maxFrames);
}

} // namespace testing_support
