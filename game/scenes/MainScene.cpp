#include "game/scenes/MainScene.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/ads/AdmobBackground.h"
#include "game/core/SaveManager.h"
#include "game/gameplay/LevelProgress.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/InterfaceKit.h"
#include "game/scenes/MainInterface.h"

#include <string>
#include <utility>

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;

// An object that stays inactive until its fields are set, as a scene file's objects wake after loading.
class Assembly {
public:
    explicit Assembly(std::string name) : object(GameObject::Create(std::move(name))) {
        object->SetActive(false);
    }
    ~Assembly() { object->SetActive(true); }
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;

    GameObject* operator->() const { return object; }
    GameObject* get() const { return object; }

private:
    GameObject* object;
};

void AddSaveManager(const SceneSettings& settings) {
    Assembly object("SaveManager");
    auto* save = object->AddComponent<SaveManager>();
    save->keyPrefix = settings.keyPrefix;
    save->disableSaving = settings.disableSaving;
}

void AddCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 0, -10});
    object->AddComponent<engine::Camera>()->backgroundColor = Theme::Sky;
}

Transform* AddPictureRoot(const SceneSettings& settings) {
    Assembly object("Picture");
    auto* rotate = object->AddComponent<PictureRotate>();
    rotate->sensitivity = settings.sensitivity;
    rotate->solveThreshold = settings.solveThreshold;
    rotate->targetAngles = settings.targetAngles;
    return object->transform();
}

GameObject* AddPixelTemplate() {
    GameObject* pixel = GameObject::Create("Pixel");
    pixel->AddComponent<engine::SpriteRenderer>();
    pixel->SetActive(false);
    return pixel;
}

// Reads one database file and checks that each record's sprite decodes.
DataResult LoadDatabase(const std::filesystem::path& file, const SpriteCheck& spriteDecodes,
                        DatabaseContent& content) {
    PictureDataBase database;
    if (const DataResult loaded = DatabaseFile(file).Load(database); !loaded.ok) {
        return loaded;
    }
    for (std::size_t picture = 0; picture < database.pictures.size(); ++picture) {
        const std::filesystem::path& sprite = database.pictures[picture].sprite->texturePath;
        if (const DataResult decoded = spriteDecodes(sprite); !decoded.ok) {
            return DataResult::Failure(file.string() + ": picture " + std::to_string(picture) +
                                       ": sprite file " + sprite.string() +
                                       " does not decode as an image: " + decoded.error);
        }
    }
    content.editorNumber = database.editorNumber;
    content.pictures = std::move(database.pictures);
    return {};
}

PictureDataBase* AddDatabase(const char* name, const DatabaseContent& content) {
    auto* database = GameObject::Create(name)->AddComponent<PictureDataBase>();
    database->editorNumber = content.editorNumber;
    database->pictures = content.pictures;
    return database;
}

// The interface's sprites are shipped content too: each must decode.
DataResult CheckInterfaceSprites(const InterfaceKit& kit, const SpriteCheck& spriteDecodes) {
    for (const engine::SpriteRef& sprite : kit.Sprites()) {
        if (const DataResult decoded = spriteDecodes(sprite->texturePath); !decoded.ok) {
            return DataResult::Failure(sprite->texturePath.string() +
                                       ": interface sprite does not decode as an image: " + decoded.error);
        }
    }
    return {};
}

PictureDataBase* AddDatabases(const MainSceneContent& content) {
    PictureDataBase* gallery = AddDatabase("GalleryDataBase", content.gallery);
    PictureDataBase* puzzle = AddDatabase("PuzzleDataBase", content.puzzle);
    PictureDataBase* tutorial = AddDatabase("TutorialDataBase", content.tutorial);
    Assembly object("DataBaseGetter");
    auto* getter = object->AddComponent<DataBaseGetter>();
    getter->galleryDatabase = gallery;
    getter->puzzleDatabase = puzzle;
    getter->tutorialDatabase = tutorial;
    return gallery;
}

void AddBuilder(const SceneSettings& settings, Transform* pictureRoot, Transform* poolRoot) {
    Assembly object("CreatePicture");
    auto* builder = object->AddComponent<CreatePicture>();
    builder->pixelTemplate = AddPixelTemplate();
    builder->pictureRoot = pictureRoot;
    builder->poolRoot = poolRoot;
    builder->clusterChance = settings.clusterChance;
    builder->clusterChanceStep = settings.clusterChanceStep;
}

void AddLevelProgress(const SceneSettings& settings) {
    Assembly object("LevelProgress");
    auto* progress = object->AddComponent<LevelProgress>();
    progress->ratePromptEnabled = settings.ratePromptEnabled;
    progress->firstRateLevel = settings.firstRateLevel;
}

void AddAdvertising(const SceneSettings& settings) {
    Assembly object("AdmobBackground");
    auto* ads = object->AddComponent<AdmobBackground>();
    ads->appId = settings.adAppId;
    ads->adUnitIdInterstitial = settings.adUnitIdInterstitial;
    ads->adUnitIdRewarded = settings.adUnitIdRewarded;
    ads->adUnitIdBanner = settings.adUnitIdBanner;
    ads->bannerEnabled = settings.bannerEnabled;
    ads->requestTimeout = settings.adRequestTimeout;
}

} // namespace

DataResult MainScene::LoadContent(const std::filesystem::path& contentFolder,
                                  const SpriteCheck& spriteDecodes, MainSceneContent& content) {
    const std::filesystem::path folder = contentFolder / "databases";
    MainSceneContent loaded;
    for (const auto& [file, records] :
         {std::pair{"gallery.json", &loaded.gallery}, std::pair{"puzzle.json", &loaded.puzzle},
          std::pair{"tutorial.json", &loaded.tutorial}}) {
        if (const DataResult result = LoadDatabase(folder / file, spriteDecodes, *records); !result.ok) {
            return result;
        }
    }
    if (const DataResult result = CheckInterfaceSprites(InterfaceKit(contentFolder), spriteDecodes);
        !result.ok) {
        return result;
    }
    loaded.folder = contentFolder;
    content = std::move(loaded);
    return {};
}

int MainScene::Register(const SceneSettings& settings, MainSceneContent content) {
    const int buildIndex = engine::SceneManager::sceneCountInBuildSettings();
    engine::SceneManager::AddSceneToBuild(Name,
                                          [settings, content](engine::Scene&) { Build(settings, content); });
    return buildIndex;
}

void MainScene::Build(const SceneSettings& settings, const MainSceneContent& content) {
    AddSaveManager(settings);
    AddCamera();
    Transform* pictureRoot = AddPictureRoot(settings);
    Transform* poolRoot = GameObject::Create("Pool")->transform();
    const PictureDataBase* gallery = AddDatabases(content);
    AddBuilder(settings, pictureRoot, poolRoot);
    MainInterface::Build(settings, InterfaceKit(content.folder), *gallery);
    if (content.startLevel) {
        GameObject::Create("LevelShortcut")->AddComponent<LevelShortcut>()->choice = *content.startLevel;
    }
    AddLevelProgress(settings);
    AddAdvertising(settings);
}

} // namespace game
