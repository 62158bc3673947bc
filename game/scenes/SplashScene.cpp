/*
 * Assembles the start-up scene in code and checks the content it needs. Register stores a builder
 * in the engine's build list; when that builder runs, Build creates the objects, hands the script
 * its images, animator, consent card and sound, and binds two callbacks into it: the Agree button
 * calls BeginSplash and the DelayedEvent calls EndFrameAnimation. SplashArt forms the content
 * paths for both Build and CheckContent, so the two look at the same files. The script must exist
 * before the consent card binds to it, and must have its frames and settings before the delay is
 * computed.
 */
#include "game/scenes/SplashScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/scenes/InterfaceKit.h"
#include "game/settings/LocalizationKeys.h"
#include "game/settings/SceneSettingsTable.h"
#include "game/startup/AnalyticsBackground.h"
#include "game/startup/DelayedEvent.h"
#include "game/startup/LumivaroLogoScript.h"

#include <string>
#include <vector>

namespace game {

namespace {

using engine::AnimationTrack;
using engine::Easing;
using engine::GameObject;
using engine::SpriteRef;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace Keys = LocalizationKeys;

using Anchor::Bottom;
using Anchor::Centre;
using Anchor::Top;

// The files are numbered from zero, so ten frames are frame-0.png up to frame-9.png. A lower count
// would leave the last files unused, and a higher one would name files that have to be added.
constexpr int FrameCount = 10;
// The art is 24 texels a side, drawn 20 canvas units a texel.
constexpr int ArtSide = 24;
// 24 texels at 20 units each make the mark 480 units a side.
constexpr float MarkSide = ArtSide * 20;

// The files of contentFolder/splash.
struct SplashArt {
    // The folder is set before the body runs, because Sprite builds each path from it.
    explicit SplashArt(const std::filesystem::path& contentFolder) : folder(contentFolder / "splash") {
        for (int i = 0; i < FrameCount; ++i) {
            frames.push_back(Sprite("frame-" + std::to_string(i)));
        }
        logo = Sprite("logo");
        burst = Sprite("burst");
        sound = folder / "logo.ogg";
    }

    SpriteRef Sprite(const std::string& name) const {
        return std::make_shared<engine::Sprite>(folder / (name + ".png"), ArtSide, ArtSide);
    }
    // Appends to a copy, so frames keeps its ten entries for the animation while the caller gets
    // 12: the frames, then the logo, then the burst.
    std::vector<SpriteRef> Sprites() const {
        std::vector<SpriteRef> all = frames;
        all.push_back(logo);
        all.push_back(burst);
        return all;
    }

    std::filesystem::path folder;
    std::vector<SpriteRef> frames;
    SpriteRef logo;
    SpriteRef burst;
    std::filesystem::path sound;
};

struct Logo {
    GameObject* object;
    engine::Image* frames;
    engine::Image* logo;
    engine::Animator* animator;
};

void AddCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 0, -10});
    object->AddComponent<engine::Camera>()->backgroundColor = Theme::Ink;
}

// The logo lands with a pop, a ring of sparks flies out and fades, and the studio's name rises into view.
engine::AnimationClip ExplosionClip() {
    // Track names are paths below the object that carries the Animator, so they must match the
    // names AddLogo gives its objects. The burst is switched off at 0.6 seconds, just as its
    // growth and fade end. The name starts 0.2 seconds in and takes 0.45, so the last movement
    // ends at 0.65.
    return {"Explosion",
            {AnimationTrack::Activation("Mark/Logo", true),
             AnimationTrack::Scale("Mark/Logo", Vector3{1.3f, 1.3f, 1}, {1, 1, 1}, 0.35f),
             AnimationTrack::Activation("Mark/Burst", true),
             AnimationTrack::Scale("Mark/Burst", Vector3{0.6f, 0.6f, 1}, {1.6f, 1.6f, 1}, 0.6f),
             AnimationTrack::Alpha("Mark/Burst", 1.0f, 0, 0.6f, Easing::EaseIn),
             AnimationTrack::Activation("Mark/Burst", false, 0.6f),
             AnimationTrack::Alpha("Name", 0.0f, 1, 0.45f, Easing::EaseOut, 0.2f),
             AnimationTrack::Position("Name", Vector2{0, -300}, {0, -260}, 0.45f, Easing::EaseOut, 0.2f)}};
}

Logo AddLogo(Transform* canvas, const InterfaceKit& kit, const SplashArt& art) {
    GameObject* object = kit.Stretched("Logo", canvas);
    GameObject* mark = kit.Element("Mark", object->transform(), {Centre, {0, 140}, {MarkSide, MarkSide}});
    const Place whole{Centre, {}, {MarkSide, MarkSide}};
    engine::Image* burst = kit.Icon("Burst", mark->transform(), whole, art.burst, Theme::Paper);
    // Hidden both by its alpha and by being inactive until the clip plays, whose Activation track
    // turns the object on and whose Alpha track starts from 1.
    burst->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    burst->gameObject()->SetActive(false);
    engine::Image* frames = kit.Icon("Frames", mark->transform(), whole, art.frames.front(), Theme::Card);
    // Where the logo lands: the middle of the whole star in the last frame.
    kit.Element("Landing", frames->transform(), whole);
    engine::Image* logo = kit.Icon("Logo", mark->transform(), whole, art.logo, Theme::Card);
    logo->gameObject()->SetActive(false);
    // Laid out at y -300, where the clip's Position track begins, so the name does not jump when
    // it starts to rise; change the two together.
    engine::Text* name = kit.LocalizedLabel("Name", object->transform(), {Centre, {0, -300}, {900, 140}},
                                            Keys::StudioName, Theme::TitleSize, Theme::Paper);
    name->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // The Animator sits on the parent of both Mark and Name, so that one clip can reach them all
    // by path.
    auto* animator = object->AddComponent<engine::Animator>();
    animator->clips = {ExplosionClip()};
    return {object, frames, logo, animator};
}

GameObject* AddConsent(Transform* canvas, const InterfaceKit& kit, const SplashArt& art,
                       LumivaroLogoScript& splash) {
    GameObject* consent = kit.Stretched("Consent", canvas);
    GameObject* card = kit.Element("Card", consent->transform(), {Centre, {}, {920, 980}});
    kit.Card(card, Theme::Card);
    kit.Icon("Mark", card->transform(), {Top, {0, -60}, {192, 192}}, art.logo, Theme::Card);
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -300}, {820, 110}}, Keys::ConsentTitle,
                       Theme::HeadingSize, Theme::Ink);
    engine::Text* message = kit.LocalizedLabel("Message", card->transform(), {Top, {0, -430}, {800, 280}},
                                               Keys::ConsentMessage, Theme::BodySize, Theme::SoftInk);
    message->verticalAlignment = engine::TextVerticalAlignment::Top;
    engine::Button* agree = kit.LocalizedButton("Agree", card->transform(), {Bottom, {0, 60}, {640, 160}},
                                                Keys::ConsentAgree, ButtonStyle::Primary);
    agree->onClick.AddPersistentListener(splash, [&splash] { splash.BeginSplash(); });
    consent->SetActive(false);
    return consent;
}

// The frames end when they have played a round, as an animation event at the end of their clip would.
void EndFramesAfterARound(const Logo& logo, LumivaroLogoScript& splash) {
    auto* cue = logo.object->AddComponent<DelayedEvent>();
    // Ten frames at, say, 0.1 seconds each give a delay of 1 second. Both values are read once,
    // here, so changing the frames or frameInterval afterwards does not move the cue.
    cue->delay = static_cast<float>(splash.frames.size()) * splash.frameInterval;
    cue->Elapsed().AddPersistentListener(splash, [&splash] { splash.EndFrameAnimation(); });
}

void Build(const SceneSettings& settings, const std::filesystem::path& contentFolder,
           const std::vector<LocElement>& texts) {
    const SplashArt art(contentFolder);
    // The kit is given the address of the texts, which belong to the registered builder and
    // outlast this call; the kit and the art end with it.
    const InterfaceKit kit(contentFolder, &texts);
    AddCamera();
    GameObject::Create("AnalyticsBackground")->AddComponent<AnalyticsBackground>();
    Transform* canvas = kit.Canvas();

    GameObject* object = GameObject::Create("LumivaroLogo");
    // Keeps the source from starting by itself when the scene wakes.
    object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* splash = object->AddComponent<LumivaroLogoScript>();
    const Logo logo = AddLogo(canvas, kit, art);
    splash->consentObject = AddConsent(canvas, kit, art, *splash);
    splash->logoObject = logo.object;
    splash->frames = art.frames;
    splash->frameImage = logo.frames;
    splash->logoImage = logo.logo;
    ApplySceneSettings(settings, *splash);
    splash->logoSound = art.sound;
    splash->logoAnimator = logo.animator;
    EndFramesAfterARound(logo, *splash);
}

} // namespace

// Goes through the sprites in the order of Sprites and then the sound, stopping at the first
// fault, so an error names one file even when several are bad.
DataResult SplashScene::CheckContent(const std::filesystem::path& contentFolder,
                                     const SpriteCheck& spriteDecodes) {
    const SplashArt art(contentFolder);
    for (const SpriteRef& sprite : art.Sprites()) {
        if (const DataResult decoded = spriteDecodes(sprite->texturePath); !decoded.ok) {
            return DataResult::Failure(sprite->texturePath.string() +
                                       ": splash sprite does not decode as an image: " + decoded.error);
        }
    }
    // Only the presence of the sound is checked, not whether it decodes; a folder of this name
    // does not count.
    if (!std::filesystem::is_regular_file(art.sound)) {
        return DataResult::Failure(art.sound.string() + ": the logo sound is missing");
    }
    return {};
}

int SplashScene::Register(const SceneSettings& settings, const std::filesystem::path& contentFolder,
                          std::vector<LocElement> texts) {
    // Read before the scene is added: the number of scenes so far is the index the new one gets, 0
    // for an empty list.
    const int buildIndex = engine::SceneManager::sceneCountInBuildSettings();
    // The builder holds its own settings, folder and texts, so it can run after the caller's are
    // gone.
    engine::SceneManager::AddSceneToBuild(
        Name, [settings, contentFolder, texts = std::move(texts)](engine::Scene&) {
            Build(settings, contentFolder, texts);
        });
    return buildIndex;
}

} // namespace game
