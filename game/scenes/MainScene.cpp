/*
 * Reads the main scene's content, checks it, and turns it and the settings into live objects.
 * LoadContent gathers everything in a local MainSceneContent, where later checks compare what
 * earlier steps read, and hands it over when nothing has failed. Register puts a builder into the
 * engine's scene list, and that builder calls Build. Build adds objects in order of need: the
 * databases come before the interface, which is given them through DataBaseGetter, and the
 * interface comes before the click sounds that attach to its buttons. Several Add helpers hold
 * their object in an Assembly, which wakes it as the helper returns.
 */
#include "game/scenes/MainScene.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/ads/AdmobBackground.h"
#include "game/core/SaveManager.h"
#include "game/gallery/ImportScreen.h"
#include "game/gameplay/DepthCue.h"
#include "game/gameplay/LevelProgress.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/InterfaceKit.h"
#include "game/scenes/MainInterface.h"
#include "game/scenes/PictureTitles.h"
#include "game/scenes/SettingsInterface.h"
#include "game/settings/LocalizationKeys.h"
#include "game/settings/SceneSettingsTable.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;

// An object that stays inactive until its fields are set, as a scene file's objects wake after loading.
class Assembly {
public:
    // The object is switched off before a caller can add a component to it, so a component does
    // not wake with its default fields.
    explicit Assembly(std::string name) : object(GameObject::Create(std::move(name))) {
        object->SetActive(false);
    }
    // The end of the scope wakes the object, so a helper must have filled the fields by its
    // closing brace.
    ~Assembly() { object->SetActive(true); }
    // A copy would wake the object as soon as the first of the two went out of scope, perhaps with
    // fields still unset.
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;

    GameObject* operator->() const { return object; }
    GameObject* get() const { return object; }

private:
    // Not owned: the destructor activates the object and does not destroy it, so pointers taken
    // from it outlive the Assembly.
    GameObject* object;
};

void AddSaveManager(const SceneSettings& settings) {
    Assembly object("SaveManager");
    auto* save = object->AddComponent<SaveManager>();
    ApplySceneSettings(settings, *save);
}

// The picture is framed for the narrowest phone planned for, 9 : 16; a narrower screen shows more sky above
// and below instead of cutting the cloud at its sides.
constexpr float NarrowestAspect = 9.0f / 16.0f;

void AddCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = Theme::Sky;
    camera->minimumAspect = NarrowestAspect;
    object->AddComponent<DepthCue>()->camera = camera;
}

Transform* AddPictureRoot(const SceneSettings& settings) {
    Assembly object("Picture");
    auto* rotate = object->AddComponent<PictureRotate>();
    ApplySceneSettings(settings, *rotate);
    // The transform is read before the Assembly's destructor wakes the object, and it stays valid
    // afterwards for AddBuilder, which makes it the builder's root.
    return object->transform();
}

GameObject* AddPixelTemplate() {
    GameObject* pixel = GameObject::Create("Pixel");
    pixel->AddComponent<engine::SpriteRenderer>();
    // Switched off for good here: no Assembly wakes the template, which serves CreatePicture as a
    // model and is not itself part of a picture.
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
    // Reached once the last sprite has decoded, so a failure leaves content untouched. The local
    // database ends with this function, so its pictures can be moved out.
    content.editorNumber = database.editorNumber;
    content.pictures = std::move(database.pictures);
    return {};
}

// Copies the records instead of moving them: content belongs to the caller, and the builder that
// Register stores must find it whole if the scene is built again.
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

// The table, which must hold every key the interface asks for.
DataResult LoadTexts(const std::filesystem::path& file, std::vector<LocElement>& texts) {
    if (const DataResult loaded = LocalizationBase::Load(file, texts); !loaded.ok) {
        return loaded;
    }
    // Gathers the absent keys into one message, where CheckLayout stops at its first fault. Keys
    // "a" and "b" read "a, b": the separator is empty while the list is still empty.
    const std::vector<std::string> missing = LocalizationKeys::MissingFrom(texts);
    if (missing.empty()) {
        return {};
    }
    std::string keys;
    for (const std::string& key : missing) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    return DataResult::Failure(file.string() + ": the interface shows keys that no text has: " + keys);
}

bool HasText(const std::vector<LocElement>& texts, const std::string& key) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const LocElement& element) { return element.key == key; });
}

// What the layout names must exist: texts for its titles, puzzle pictures for its parts, its pictures; and
// its sections show every gallery picture.
DataResult CheckLayout(const std::filesystem::path& file, const MainSceneContent& content,
                       const SpriteCheck& spriteDecodes) {
    const std::string where = file.string() + ": ";
    // The gallery database must be loaded by now, since its picture count decides which section
    // entries are valid. The fault text comes back without the file, so the prefix is added here.
    if (const std::optional<std::string> fault =
            content.layout.FindSectionFault(content.gallery.pictures.size())) {
        return DataResult::Failure(where + *fault);
    }
    for (std::size_t i = 0; i < content.layout.sections.size(); ++i) {
        if (const std::string& title = content.layout.sections[i].title; !HasText(content.texts, title)) {
            return DataResult::Failure(where + "section " + std::to_string(i) + ": title \"" + title +
                                       "\" is not a key of the texts");
        }
    }
    // Signed, to compare with the layout's int part numbers, which count from 0. With 12 puzzle
    // pictures, part 11 passes and part 12 is refused.
    const int parts = static_cast<int>(content.puzzle.pictures.size());
    for (std::size_t i = 0; i < content.layout.puzzleSets.size(); ++i) {
        const PuzzleSetLayout& set = content.layout.puzzleSets[i];
        const std::string at = where + "puzzle set " + std::to_string(i) + ": ";
        if (!HasText(content.texts, set.title)) {
            return DataResult::Failure(at + "title \"" + set.title + "\" is not a key of the texts");
        }
        for (const int part : set.parts) {
            if (part >= parts) {
                return DataResult::Failure(at + "part " + std::to_string(part) +
                                           " is past the puzzle database's " + std::to_string(parts) +
                                           " pictures");
            }
        }
        if (const DataResult decoded = spriteDecodes(set.picture); !decoded.ok) {
            return DataResult::Failure(at + "picture " + set.picture.string() +
                                       " does not decode as an image: " + decoded.error);
        }
    }
    return {};
}

// Every picture a level can play is titled in the texts.
DataResult CheckTitles(const std::filesystem::path& folder, const MainSceneContent& content) {
    // Gallery and tutorial pictures belong to no puzzle set, so they are checked against this
    // empty list and need a text named after their sprite. The tuples hold pointers, so no picture
    // list is copied.
    const std::vector<PuzzleSetLayout> none;
    for (const auto& [file, pictures, sets] :
         {std::tuple{"gallery.json", &content.gallery.pictures, &none},
          std::tuple{"puzzle.json", &content.puzzle.pictures, &content.layout.puzzleSets},
          std::tuple{"tutorial.json", &content.tutorial.pictures, &none}}) {
        if (const DataResult checked = PictureTitles::Check(folder / file, *pictures, *sets, content.texts);
            !checked.ok) {
            return checked;
        }
    }
    return {};
}

// The titles the game screen shows, for each database a level can play.
std::vector<DatabaseTitles> TitlesOf(const DataBaseGetter& databases, const MainSceneContent& content) {
    // Each entry is tied to the address of a database component in the scene, so AddDatabases must
    // have run. The puzzle entry alone passes the sets, matching what CheckTitles verified.
    return {{databases.galleryDatabase, PictureTitles::Of(content.gallery.pictures, {})},
            {databases.puzzleDatabase, PictureTitles::Of(content.puzzle.pictures, content.layout.puzzleSets)},
            {databases.tutorialDatabase, PictureTitles::Of(content.tutorial.pictures, {})}};
}

void AddDatabases(const MainSceneContent& content) {
    PictureDataBase* gallery = AddDatabase("GalleryDataBase", content.gallery);
    PictureDataBase* puzzle = AddDatabase("PuzzleDataBase", content.puzzle);
    PictureDataBase* tutorial = AddDatabase("TutorialDataBase", content.tutorial);
    // The getter stays asleep until this function ends, so it wakes with its three pointers set.
    Assembly object("DataBaseGetter");
    auto* getter = object->AddComponent<DataBaseGetter>();
    getter->galleryDatabase = gallery;
    getter->puzzleDatabase = puzzle;
    getter->tutorialDatabase = tutorial;
}

void AddBuilder(const SceneSettings& settings, Transform* pictureRoot, Transform* poolRoot) {
    Assembly object("CreatePicture");
    auto* builder = object->AddComponent<CreatePicture>();
    // Made while the builder is still asleep, so the template is in place when the builder wakes
    // at the closing brace.
    builder->pixelTemplate = AddPixelTemplate();
    builder->pictureRoot = pictureRoot;
    builder->poolRoot = poolRoot;
    ApplySceneSettings(settings, *builder);
}

void AddLevelProgress(const SceneSettings& settings) {
    Assembly object("LevelProgress");
    auto* progress = object->AddComponent<LevelProgress>();
    ApplySceneSettings(settings, *progress);
}

void AddAdvertising(const SceneSettings& settings) {
    Assembly object("AdmobBackground");
    auto* ads = object->AddComponent<AdmobBackground>();
    ApplySceneSettings(settings, *ads);
}

} // namespace

DataResult MainScene::LoadContent(const std::filesystem::path& contentFolder,
                                  const SpriteCheck& spriteDecodes, MainSceneContent& content) {
    // Two files are called gallery.json: the one in this subfolder holds the gallery's picture
    // records, and the one directly in contentFolder, read further down, holds the layout.
    const std::filesystem::path folder = contentFolder / "databases";
    MainSceneContent loaded;
    for (const auto& [file, records] :
         {std::pair{"gallery.json", &loaded.gallery}, std::pair{"puzzle.json", &loaded.puzzle},
          std::pair{"tutorial.json", &loaded.tutorial}}) {
        if (const DataResult result = LoadDatabase(folder / file, spriteDecodes, *records); !result.ok) {
            return result;
        }
    }
    // This kit gets no table of texts, as it serves just to list the sprites and is dropped after
    // the check.
    if (const DataResult result = CheckInterfaceSprites(InterfaceKit(contentFolder), spriteDecodes);
        !result.ok) {
        return result;
    }
    if (const DataResult result = SettingsInterface::CheckAudio(contentFolder); !result.ok) {
        return result;
    }
    if (const DataResult result = LoadTexts(contentFolder / "texts.json", loaded.texts); !result.ok) {
        return result;
    }
    const std::filesystem::path layoutFile = contentFolder / "gallery.json";
    if (const DataResult result = GalleryLayout::Load(layoutFile, loaded.layout); !result.ok) {
        return result;
    }
    // Must follow the databases, the texts and the layout, because it compares them with one
    // another: sections with the gallery count, titles with the texts, parts with the puzzle
    // count.
    if (const DataResult result = CheckLayout(layoutFile, loaded, spriteDecodes); !result.ok) {
        return result;
    }
    // Runs after CheckLayout, so a part number past the puzzle database has already been reported
    // as a layout fault and not as an absent title.
    if (const DataResult result = CheckTitles(folder, loaded); !result.ok) {
        return result;
    }
    // Build needs the folder later to find the interface sprites and the audio clips.
    loaded.folder = contentFolder;
    content = std::move(loaded);
    return {};
}

int MainScene::Register(const SceneSettings& settings, MainSceneContent content) {
    // Read before the scene is added, when the count equals the index the new scene will get: with
    // 2 scenes listed, this one becomes index 2.
    const int buildIndex = engine::SceneManager::sceneCountInBuildSettings();
    // The lambda captures copies of settings and content, so it does not depend on the caller's
    // objects still existing when the engine builds the scene.
    engine::SceneManager::AddSceneToBuild(Name,
                                          [settings, content](engine::Scene&) { Build(settings, content); });
    return buildIndex;
}

void MainScene::Build(const SceneSettings& settings, const MainSceneContent& content) {
    AddSaveManager(settings);
    AddCamera();
    Transform* pictureRoot = AddPictureRoot(settings);
    Transform* poolRoot = GameObject::Create("Pool")->transform();
    AddDatabases(content);
    AddBuilder(settings, pictureRoot, poolRoot);
    GameObject::Create("LocalizationBase")->AddComponent<LocalizationBase>()->elements = content.texts;
    // Valid from here on, after AddDatabases. The interface gets the scene's own database
    // components, the same ones whose addresses TitlesOf uses.
    const DataBaseGetter& databases = DataBaseGetter::Instance();
    InterfaceKit kit(content.folder, &content.texts);
    // Set before the kit goes to MainInterface::Build, which takes it as const. If the settings
    // leave bannerEnabled unset, the ads' own default decides. With the banner off, no space is
    // kept at the foot.
    kit.footSpace = settings.bannerEnabled.value_or(AdmobBackground::DefaultBannerEnabled)
                        ? InterfaceKit::BannerSpace
                        : 0;
    MainInterface::Build(settings, kit, content.layout, *databases.galleryDatabase, *databases.puzzleDatabase,
                         TitlesOf(databases, content));
    // The decoder and the picker come from the app through content. The picker may be an empty
    // function, on a platform that has none.
    ImportScreen& import = ImportScreen::Instance();
    import.decoder = content.decodeImage;
    import.openFilePicker = content.openFilePicker;
    // Must come after the interface: the clicks are attached to the buttons and toggles found in
    // the scene at this moment, and a control created later would stay silent.
    SettingsInterface::AddAudio(content.folder);
    // Without a start level no LevelShortcut object exists at all, and the game opens on its first
    // screens.
    if (content.startLevel) {
        GameObject::Create("LevelShortcut")->AddComponent<LevelShortcut>()->choice = *content.startLevel;
    }
    AddLevelProgress(settings);
    AddAdvertising(settings);
}

} // namespace game
