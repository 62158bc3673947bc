#include "game/scenes/SettingsInterface.h"

#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "game/panels/UIController.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LocalizationKeys.h"
#include "game/settings/SceneSettingsTable.h"
#include "game/settings/SoundController.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

using Anchor::Centre;
using Anchor::Left;
using Anchor::Right;
using Anchor::Top;
using Anchor::TopRight;

constexpr float CardWidth = 920;
constexpr float RowWidth = 800;
constexpr float RowHeight = 160;
constexpr float ButtonHeight = 140;
constexpr float ButtonGap = 30;
// Distances from the card's top, down the card.
constexpr float SoundTop = 200;
constexpr float MusicTop = SoundTop + RowHeight + ButtonGap;
constexpr float LinksHeadingTop = MusicTop + RowHeight + 40;
constexpr float FirstLinksTop = LinksHeadingTop + 100;
constexpr float SecondLinksTop = FirstLinksTop + ButtonHeight + ButtonGap;
constexpr float PolicyTop = SecondLinksTop + ButtonHeight + 40;
constexpr float PolicyHeight = 90;
constexpr float CardHeight = PolicyTop + PolicyHeight + 50;

// The off track: the row's own colour, a shade darker.
const engine::Color OffTrack{Theme::SoftInk.r, Theme::SoftInk.g, Theme::SoftInk.b, 0.4f};

std::filesystem::path MusicClip(const std::filesystem::path& contentFolder) {
    return contentFolder / "audio" / "music.ogg";
}

std::filesystem::path ClickClip(const std::filesystem::path& contentFolder) {
    return contentFolder / "audio" / "click.ogg";
}

// The track with its knob at the left, under the accent track with its knob at the right, which the toggle
// shows while it is on.
GameObject* AddSwitch(const InterfaceKit& kit, Transform* row) {
    constexpr Vector2 Track{170, 96};
    constexpr Vector2 Knob{76, 76};
    GameObject* track = kit.Element("Switch", row, {Right, {-28, 0}, Track});
    kit.Card(track, OffTrack)->raycastTarget = false;
    kit.Icon("Knob", track->transform(), {Left, {10, 0}, Knob}, kit.circle, Theme::Card);
    GameObject* on = kit.Stretched("On", track->transform());
    kit.Card(on, Theme::Accent)->raycastTarget = false;
    kit.Icon("Knob", on->transform(), {Right, {-10, 0}, Knob}, kit.circle, Theme::Card);
    return on;
}

engine::Toggle* AddSwitchRow(const InterfaceKit& kit, Transform* card, const std::string& name, float top,
                             const engine::SpriteRef& icon, const std::string& key) {
    GameObject* row = kit.Element(name, card, {Top, {0, -top}, {RowWidth, RowHeight}});
    kit.Card(row, Theme::Secondary);
    GameObject* badge = kit.Element("Badge", row->transform(), {Left, {24, 0}, {104, 104}});
    kit.Fill(badge, Theme::Accent)->sprite = kit.circle;
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    kit.Icon("Icon", badge->transform(), {Centre, {}, {58, 58}}, icon, Theme::Card);
    kit.LeftLabel("Label", row->transform(), {Left, {160, 0}, {400, 100}}, key, Theme::ButtonTextSize,
                  Theme::Ink);
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->graphic = AddSwitch(kit, row->transform());
    return toggle;
}

// A secondary button whose label is the table's text for the key.
engine::Button* AddLinkButton(const InterfaceKit& kit, Transform* card, const std::string& name,
                              const Place& place, const std::string& key) {
    GameObject* element = kit.Element(name, card, place);
    kit.Card(element, Theme::Secondary)->sprite = kit.button;
    kit.LocalizedLabel(name + " label", element->transform(),
                       {Centre, {0, 8}, {place.size.x - 40, place.size.y - 24}}, key, Theme::ButtonTextSize,
                       Theme::Ink);
    return element->AddComponent<engine::Button>();
}

// A line of accent text that dims while pressed, for the small print.
engine::Button* AddTextLink(const InterfaceKit& kit, Transform* card, const std::string& name,
                            const Place& place, const std::string& key) {
    GameObject* element = kit.Element(name, card, place);
    element->AddComponent<engine::Graphic>()->color = engine::Color::clear();
    engine::Text* label = kit.LocalizedLabel(name + " label", element->transform(), {Centre, {}, place.size},
                                             key, Theme::BodySize, Theme::Accent);
    auto* button = element->AddComponent<engine::Button>();
    button->targetGraphic = label;
    return button;
}

// "Follow us" between two rules.
void AddLinksHeading(const InterfaceKit& kit, Transform* card, float top) {
    constexpr float LabelWidth = 300;
    constexpr float RuleWidth = (RowWidth - LabelWidth) / 2 - 20;
    kit.LocalizedLabel("Links", card, {Top, {0, -top}, {LabelWidth, 70}}, LocalizationKeys::SettingsFollow,
                       42, Theme::SoftInk);
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* rule =
            kit.Element("Rule", card, {Top, {side * (RowWidth - RuleWidth) / 2, -top - 33}, {RuleWidth, 4}});
        kit.Fill(rule, Theme::Secondary)->raycastTarget = false;
    }
}

void AddLinks(const InterfaceKit& kit, Transform* card, GameSettings& links) {
    constexpr float Half = (RowWidth - ButtonGap) / 2;
    AddLinksHeading(kit, card, LinksHeadingTop);
    links.socialPageButton = AddLinkButton(
        kit, card, "Community", {Top, {-(Half + ButtonGap) / 2, -FirstLinksTop}, {Half, ButtonHeight}},
        LocalizationKeys::SettingsCommunity);
    links.microblogButton = AddLinkButton(
        kit, card, "News", {Top, {(Half + ButtonGap) / 2, -FirstLinksTop}, {Half, ButtonHeight}},
        LocalizationKeys::SettingsNews);
    links.extraLinkButton =
        AddLinkButton(kit, card, "More games", {Top, {0, -SecondLinksTop}, {RowWidth, ButtonHeight}},
                      LocalizationKeys::SettingsMoreGames);
    links.privacyPolicyButton =
        AddTextLink(kit, card, "Privacy policy", {Top, {0, -PolicyTop}, {RowWidth, PolicyHeight}},
                    LocalizationKeys::SettingsPrivacy);
}

engine::AudioSource* AddSource(const char* name, const std::filesystem::path& clip, bool loop) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = loop;
    source->playOnAwake = false;
    object->SetActive(true);
    return source;
}

// Each press plays the click from the start on the sound source: a muted source swallows it, and turning
// the sound on unmutes the source in the same frame, so that click is heard.
void AddClicks(engine::AudioSource& sound) {
    const engine::Ref<engine::AudioSource> source = &sound;
    const auto play = [source] {
        if (source) {
            source->Play();
        }
    };
    engine::SceneManager::GetActiveScene().ForEachObject([&](GameObject* object) {
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->onClick.AddPersistentListener(sound, play);
        }
        if (auto* toggle = object->GetComponent<engine::Toggle>()) {
            toggle->onValueChanged.AddPersistentListener(sound, [play](bool) { play(); });
        }
    });
}

} // namespace

SettingsScreen SettingsInterface::Build(Transform* canvas, const InterfaceKit& kit,
                                        const SceneSettings& settings, engine::Button& openButton) {
    CanvasGroupAnimation* panel = kit.Panel("SettingsPanel", canvas, 0);
    // Dormant until every field is set, as a scene file's objects wake after loading.
    panel->gameObject()->SetActive(false);
    kit.Fill(panel->gameObject(), Theme::Shade);
    GameObject* card = kit.Element("Card", panel->transform(), {Centre, {}, {CardWidth, CardHeight}});
    kit.Card(card, Theme::Card);
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -50}, {560, 120}},
                       LocalizationKeys::SettingsTitle, Theme::HeadingSize, Theme::Ink);
    engine::Button* close =
        kit.IconButton("Close", card->transform(), {TopRight, {-36, -36}, {130, 130}}, kit.close);

    auto* gameSettings = panel->gameObject()->AddComponent<GameSettings>();
    gameSettings->soundToggle =
        AddSwitchRow(kit, card->transform(), "Sound", SoundTop, kit.sound, LocalizationKeys::SettingsSound);
    gameSettings->musicToggle =
        AddSwitchRow(kit, card->transform(), "Music", MusicTop, kit.music, LocalizationKeys::SettingsMusic);
    AddLinks(kit, card->transform(), *gameSettings);
    ApplySceneSettings(settings, *gameSettings);

    const engine::Ref<CanvasGroupAnimation> shown = panel;
    openButton.onClick.AddPersistentListener(openButton, [shown] {
        if (shown) {
            UIController::Instance().ShowPanel(*shown);
        }
    });
    close->onClick.AddPersistentListener(*close, [shown] {
        if (shown) {
            UIController::Instance().HidePanel(*shown);
        }
    });
    panel->gameObject()->SetActive(true);
    return {panel, close};
}

DataResult SettingsInterface::CheckAudio(const std::filesystem::path& contentFolder) {
    for (const std::filesystem::path& clip : {MusicClip(contentFolder), ClickClip(contentFolder)}) {
        if (!std::filesystem::is_regular_file(clip)) {
            return DataResult::Failure(clip.string() + ": the sound is missing");
        }
    }
    return {};
}

void SettingsInterface::AddAudio(const std::filesystem::path& contentFolder) {
    engine::AudioSource* music = AddSource("Music", MusicClip(contentFolder), true);
    engine::AudioSource* sound = AddSource("Sound", ClickClip(contentFolder), false);
    auto* controller = GameObject::Create("SoundController")->AddComponent<SoundController>();
    controller->musicSource = music;
    controller->soundSource = sound;
    AddClicks(*sound);
}

} // namespace game
