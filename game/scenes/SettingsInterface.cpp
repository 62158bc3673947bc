/*
 * Builds the settings card and the game's audio, in two separate steps. Build lays the card out
 * from fixed distances, stores its switches and links in GameSettings while the panel is inactive,
 * then wires the opening and closing buttons to UIController. CheckAudio confirms at load time
 * that the clips exist. AddAudio creates the music and click sources, hands them to
 * SoundController, and then attaches the click to the buttons and toggles of the active scene, so
 * it must run after the interface has been built.
 */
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

// The rows are 120 narrower than the card, which leaves 60 free at either side.
constexpr float CardWidth = 920;
constexpr float RowWidth = 800;
constexpr float RowHeight = 160;
constexpr float ButtonHeight = 140;
constexpr float ButtonGap = 30;
// Distances from the card's top, down the card.
constexpr float SoundTop = 200;
// Each distance builds on the one before, so a change moves everything below it: the music row
// starts at 200 + 160 + 30 = 390, the links heading at 590, the link rows at 690 and 860, and the
// policy line at 1040.
constexpr float MusicTop = SoundTop + RowHeight + ButtonGap;
constexpr float LinksHeadingTop = MusicTop + RowHeight + 40;
constexpr float FirstLinksTop = LinksHeadingTop + 100;
constexpr float SecondLinksTop = FirstLinksTop + ButtonHeight + ButtonGap;
constexpr float PolicyTop = SecondLinksTop + ButtonHeight + 40;
constexpr float PolicyHeight = 90;
// The card ends 50 below the policy line: 1040 + 90 + 50 = 1180. A new row must enter this chain,
// or the card will not grow with it.
constexpr float CardHeight = PolicyTop + PolicyHeight + 50;

// The off track: the row's own colour, a shade darker.
const engine::Color OffTrack{Theme::SoftInk.r, Theme::SoftInk.g, Theme::SoftInk.b, 0.4f};

// A switch's icon while it is on and while it is off.
struct SwitchIcons {
    engine::SpriteRef on;
    engine::SpriteRef off;
};

// CheckAudio and AddAudio both take their paths from this helper and the next, so the file checked
// is the file played.
std::filesystem::path MusicClip(const std::filesystem::path& contentFolder) {
    return contentFolder / "audio" / "music.ogg";
}

std::filesystem::path ClickClip(const std::filesystem::path& contentFolder) {
    return contentFolder / "audio" / "click.ogg";
}

// One look of a switch row: the round badge with the switch's icon at the left, and at the right the track
// with its knob at the left while off, in the row's own colour a shade darker, or at the right while on, in
// the accent colour.
void AddSwitchLook(const InterfaceKit& kit, Transform* parent, bool on, const engine::SpriteRef& icon) {
    // The knob sits 10 in from the end of the track, and (96 - 76) / 2 = 10 also remains above and
    // below it. Changing one size means adjusting that offset too.
    constexpr Vector2 Track{170, 96};
    constexpr Vector2 Knob{76, 76};
    GameObject* badge = kit.Element("Badge", parent, {Left, {24, 0}, {104, 104}});
    kit.Fill(badge, on ? Theme::Accent : Theme::SoftInk)->sprite = kit.circle;
    // The badge takes no raycasts, and neither does the track below, so a press on them reaches
    // the row that carries the toggle.
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    kit.Icon("Icon", badge->transform(), {Centre, {}, {58, 58}}, icon, Theme::Card);
    GameObject* track = kit.Element("Switch", parent, {Right, {-28, 0}, Track});
    kit.Card(track, on ? Theme::Accent : OffTrack)->raycastTarget = false;
    const Place knob = on ? Place{Right, {-10, 0}, Knob} : Place{Left, {10, 0}, Knob};
    kit.Icon("Knob", track->transform(), knob, kit.circle, Theme::Card);
}

// A switch row shows its state: the off look, with the icon struck out, lies under the on look, which the
// toggle shows while it is on.
engine::Toggle* AddSwitchRow(const InterfaceKit& kit, Transform* card, const std::string& name, float top,
                             const SwitchIcons& icons, const std::string& key) {
    GameObject* row = kit.Element(name, card, {Top, {0, -top}, {RowWidth, RowHeight}});
    kit.Card(row, Theme::Secondary);
    AddSwitchLook(kit, row->transform(), false, icons.off);
    // Added after the off look and stretched over the same row, so its parts land on their off
    // counterparts. The on track covers the off knob, which stays at the left underneath.
    GameObject* on = kit.Stretched("On", row->transform());
    AddSwitchLook(kit, on->transform(), true, icons.on);
    // Added once, above both looks, since the text does not depend on the state. It runs from 160
    // to 560 across the row, between the badge, which ends at 128, and the track, which starts at
    // 800 - 28 - 170 = 602.
    kit.LeftLabel("Label", row->transform(), {Left, {160, 0}, {400, 100}}, key, Theme::ButtonTextSize,
                  Theme::Ink);
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->graphic = on;
    return toggle;
}

// A line of accent text that dims while pressed, for the small print.
engine::Button* AddTextLink(const InterfaceKit& kit, Transform* card, const std::string& name,
                            const Place& place, const std::string& key) {
    GameObject* element = kit.Element(name, card, place);
    // A fully transparent graphic covers the whole place, so the link has a surface larger than
    // its letters. The button's target is the label instead, because dimming a clear graphic would
    // show nothing.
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
    // (800 - 300) / 2 - 20 = 230, so a gap of 20 stays between the label and the rule at either
    // side.
    constexpr float RuleWidth = (RowWidth - LabelWidth) / 2 - 20;
    kit.LocalizedLabel("Links", card, {Top, {0, -top}, {LabelWidth, 70}}, LocalizationKeys::SettingsFollow,
                       42, Theme::SoftInk);
    for (const float side : {-1.0f, 1.0f}) {
        // The centres lie at 285 left and right, so the rules reach the row's edges at 400. They
        // start 33 down and are 4 thick, which puts their middle at 35, half the label's height of
        // 70.
        GameObject* rule =
            kit.Element("Rule", card, {Top, {side * (RowWidth - RuleWidth) / 2, -top - 33}, {RuleWidth, 4}});
        kit.Fill(rule, Theme::Secondary)->raycastTarget = false;
    }
}

void AddLinks(const InterfaceKit& kit, Transform* card, GameSettings& links) {
    // (800 - 30) / 2 = 385. Centred 207.5 to either side, the two buttons span 15 to 400 from the
    // middle and leave the gap of 30 between them.
    constexpr float Half = (RowWidth - ButtonGap) / 2;
    AddLinksHeading(kit, card, LinksHeadingTop);
    links.socialPageButton = kit.LocalizedButton(
        "Community", card, {Top, {-(Half + ButtonGap) / 2, -FirstLinksTop}, {Half, ButtonHeight}},
        LocalizationKeys::SettingsCommunity, ButtonStyle::Secondary);
    links.microblogButton = kit.LocalizedButton(
        "News", card, {Top, {(Half + ButtonGap) / 2, -FirstLinksTop}, {Half, ButtonHeight}},
        LocalizationKeys::SettingsNews, ButtonStyle::Secondary);
    links.extraLinkButton =
        kit.LocalizedButton("More games", card, {Top, {0, -SecondLinksTop}, {RowWidth, ButtonHeight}},
                            LocalizationKeys::SettingsMoreGames, ButtonStyle::Secondary);
    links.privacyPolicyButton =
        AddTextLink(kit, card, "Privacy policy", {Top, {0, -PolicyTop}, {RowWidth, PolicyHeight}},
                    LocalizationKeys::SettingsPrivacy);
}

engine::AudioSource* AddSource(const char* name, const std::filesystem::path& clip, bool loop) {
    GameObject* object = GameObject::Create(name);
    // Inactive while the fields are set, so that playOnAwake is already off when the source wakes
    // and nothing sounds by itself.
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
    // The listeners hold a Ref and test it before playing, so a press after the source is gone
    // does nothing.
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
            // The new value is ignored: switching on and switching off both click.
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
    // The icons are given in the order on, off. The rows return their toggles, which GameSettings
    // must hold before the panel wakes at the end of this method.
    gameSettings->soundToggle = AddSwitchRow(kit, card->transform(), "Sound", SoundTop,
                                             {kit.sound, kit.soundOff}, LocalizationKeys::SettingsSound);
    gameSettings->musicToggle = AddSwitchRow(kit, card->transform(), "Music", MusicTop,
                                             {kit.music, kit.musicOff}, LocalizationKeys::SettingsMusic);
    AddLinks(kit, card->transform(), *gameSettings);
    ApplySceneSettings(settings, *gameSettings);

    // Both listeners share this Ref and do nothing once the panel is gone. They ask for
    // UIController at the press, so it need not exist yet while the card is being built.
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
    // Checks that the files exist, not that they decode. The music comes first, so it is the one
    // reported if both are absent.
    for (const std::filesystem::path& clip : {MusicClip(contentFolder), ClickClip(contentFolder)}) {
        if (!std::filesystem::is_regular_file(clip)) {
            return DataResult::Failure(clip.string() + ": the sound is missing");
        }
    }
    return {};
}

void SettingsInterface::AddAudio(const std::filesystem::path& contentFolder) {
    // The music loops, while the click plays once per press. Neither starts here, since AddSource
    // turns playOnAwake off.
    engine::AudioSource* music = AddSource("Music", MusicClip(contentFolder), true);
    engine::AudioSource* sound = AddSource("Sound", ClickClip(contentFolder), false);
    auto* controller = GameObject::Create("SoundController")->AddComponent<SoundController>();
    controller->musicSource = music;
    controller->soundSource = sound;
    AddClicks(*sound);
}

} // namespace game
