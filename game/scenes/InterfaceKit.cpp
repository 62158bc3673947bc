/*
 * Builds the game's interface elements as plain game objects: anchored rectangles first, then
 * images, labels and buttons made from them. The richer builders call the simpler ones and then
 * overwrite part of what those set, so a change to a simple builder reaches the ones that rest on
 * it. Sprites are made once in the constructor and shared by the elements that show them. The kit
 * keeps no record of what it builds; the caller configures the rest through the returned pointer.
 */
#include "game/scenes/InterfaceKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/panels/UIController.h"
#include "game/settings/Localizations.h"

#include <algorithm>

namespace game {

namespace {

using engine::GameObject;
using engine::SpriteRef;
using engine::Transform;
using engine::Vector2;

// Pixel-art sprites are drawn four canvas units a texel: chunky, like the pictures.
constexpr float UnitsPerTexel = 4;
// The darker lip along the foot of the button sprite, 4 texels high.
constexpr float ButtonLip = 4 * UnitsPerTexel;

SpriteRef Sprite(const std::filesystem::path& folder, const char* name, int side, float border = 0) {
    return std::make_shared<engine::Sprite>(folder / (std::string(name) + ".png"), side, side, 1,
                                            engine::SpriteBorder{border, border, border, border});
}

} // namespace

// The texts are read when a localized label is built, not here, so the table must stay alive and
// in place until the last such call.
InterfaceKit::InterfaceKit(const std::filesystem::path& contentFolder, const std::vector<LocElement>* texts)
    : texts(texts) {
    const std::filesystem::path folder = contentFolder / "ui";
    // Only the two sprites that get stretched to any size have a border: 8 of the 24 texels at
    // each edge stay fixed and the middle 8 stretch.
    panel = Sprite(folder, "panel", 24, 8);
    button = Sprite(folder, "button", 24, 8);
    circle = Sprite(folder, "circle", 24);
    home = Sprite(folder, "home", 16);
    hint = Sprite(folder, "hint", 16);
    close = Sprite(folder, "close", 16);
    lock = Sprite(folder, "lock", 16);
    plus = Sprite(folder, "plus", 16);
    up = Sprite(folder, "up", 16);
    gear = Sprite(folder, "gear", 16);
    share = Sprite(folder, "share", 16);
    star = Sprite(folder, "star", 16);
    play = Sprite(folder, "play", 16);
    sound = Sprite(folder, "sound", 16);
    music = Sprite(folder, "music", 16);
    soundOff = Sprite(folder, "sound-off", 16);
    musicOff = Sprite(folder, "music-off", 16);
    hand = Sprite(folder, "hand", 16);
}

Transform* InterfaceKit::Canvas() const {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    return canvas->transform();
}

// Both anchors are the same point, so sizeDelta is the element's real size and not a difference
// from its parent's. With the pivot there too, position is the gap between matching edges:
// TopRight with {-48, -48} leaves 48 units at the top and at the right.
GameObject* InterfaceKit::Element(const std::string& name, Transform* parent, const Place& place) const {
    GameObject* element = GameObject::Create(name);
    element->transform()->SetParent(parent);
    auto* layout = element->AddComponent<engine::RectTransform>();
    layout->anchorMin = place.anchor;
    layout->anchorMax = place.anchor;
    layout->pivot = place.anchor;
    layout->anchoredPosition = place.position;
    layout->sizeDelta = place.size;
    return element;
}

GameObject* InterfaceKit::Stretched(const std::string& name, Transform* parent,
                                    const Margins& margins) const {
    GameObject* element = Element(name, parent, {});
    engine::RectTransform* layout = Layout(element);
    layout->anchorMin = {0, 0};
    layout->anchorMax = {1, 1};
    layout->pivot = {0.5f, 0.5f};
    // Unequal margins shift the centre by half their difference. In a parent 1000 wide, left 100
    // and right 40 give x 30 and width 860, so the element runs from 100 to 960.
    layout->anchoredPosition = {(margins.left - margins.right) * 0.5f, (margins.bottom - margins.top) * 0.5f};
    layout->sizeDelta = {-(margins.left + margins.right), -(margins.bottom + margins.top)};
    return element;
}

CanvasGroupAnimation* InterfaceKit::Panel(const std::string& name, Transform* parent, float alpha) const {
    GameObject* element = Stretched(name, parent);
    auto* group = element->AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
    UIController::SetPanelInput(*group, alpha > 0);
    return element->AddComponent<CanvasGroupAnimation>();
}

// Unlike Panel, this leaves input alone even at alpha 0; a caller that starts hidden over
// something to tap must turn input off itself.
CanvasGroupAnimation* InterfaceKit::Group(const std::string& name, Transform* parent, const Place& place,
                                          float alpha) const {
    GameObject* element = Element(name, parent, place);
    element->AddComponent<engine::CanvasGroup>()->alpha = alpha;
    return element->AddComponent<CanvasGroupAnimation>();
}

engine::Image* InterfaceKit::Fill(GameObject* element, engine::Color color) const {
    auto* image = element->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Image* InterfaceKit::Card(GameObject* element, engine::Color color) const {
    engine::Image* image = Fill(element, color);
    image->sprite = panel;
    image->type = engine::ImageType::Sliced;
    // Draws the 8-texel border 32 units wide whatever the size of the card.
    image->pixelsPerUnitMultiplier = 1 / UnitsPerTexel;
    return image;
}

engine::Text* InterfaceKit::Label(const std::string& name, Transform* parent, const Place& place,
                                  const std::string& text, float fontSize, engine::Color color) const {
    auto* label = Element(name, parent, place)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bestFit = true;
    // Text too long for its place shrinks, but to no less than 60 percent: 48 goes down to 28.8.
    label->minFontSize = fontSize * 0.6f;
    return label;
}

engine::Text* InterfaceKit::LocalizedLabel(const std::string& name, Transform* parent, const Place& place,
                                           const std::string& key, float fontSize,
                                           engine::Color color) const {
    engine::Text* label = Label(name, parent, place, "", fontSize, color);
    auto* localized = label->gameObject()->AddComponent<Localizations>();
    // Without a table the label is still made and returned, with neither language assigned.
    if (!texts) {
        return label;
    }
    // The first of duplicate keys wins. An unknown key is not reported; it leaves both texts
    // unassigned.
    const auto found = std::find_if(texts->begin(), texts->end(),
                                    [&](const LocElement& element) { return element.key == key; });
    if (found != texts->end()) {
        localized->russianText = found->rusText;
        localized->englishText = found->engText;
    }
    return label;
}

engine::Text* InterfaceKit::LeftLabel(const std::string& name, Transform* parent, const Place& place,
                                      const std::string& key, float fontSize, engine::Color color) const {
    engine::Text* label = LocalizedLabel(name, parent, place, key, fontSize, color);
    label->alignment = engine::TextAlignment::Left;
    return label;
}

engine::Button* InterfaceKit::LocalizedButton(const std::string& name, Transform* parent, const Place& place,
                                              const std::string& key, ButtonStyle style) const {
    GameObject* element = Element(name, parent, place);
    engine::Image* face = Card(element, style == ButtonStyle::Primary ? Theme::Accent : Theme::Secondary);
    // Replaces the panel sprite that Card has just set; the slicing and the multiplier stay.
    face->sprite = button;
    const engine::Color ink = style == ButtonStyle::Primary ? Theme::Card : Theme::Ink;
    // Clear of the rounded corners at the sides, and off the top and the lip at the foot by a little
    // more than the line's own leading, however many lines the label takes.
    constexpr Vector2 Inset{28, 14};
    // A 640 x 170 button gets a label of 584 x 126, raised 8 units: 14 are clear at the top and 30
    // at the foot, the lip's 16 plus 14. A button 44 high or less leaves the text no room.
    const Place label{Anchor::Centre, {0, ButtonLip / 2}, place.size - Vector2{0, ButtonLip} - Inset * 2};
    LocalizedLabel(name + " label", element->transform(), label, key, Theme::ButtonTextSize, ink);
    return element->AddComponent<engine::Button>();
}

engine::Button* InterfaceKit::IconButton(const std::string& name, Transform* parent, const Place& place,
                                         const engine::SpriteRef& icon) const {
    GameObject* element = Element(name, parent, place);
    // The circle is scaled whole, without slicing, so the place has to be square to keep it round.
    Fill(element, Theme::Card)->sprite = circle;
    Icon(name + " icon", element->transform(), {Anchor::Centre, {}, place.size * 0.5f}, icon, Theme::Ink);
    return element->AddComponent<engine::Button>();
}

engine::Image* InterfaceKit::Icon(const std::string& name, Transform* parent, const Place& place,
                                  const engine::SpriteRef& icon, engine::Color color) const {
    engine::Image* image = Fill(Element(name, parent, place), color);
    image->sprite = icon;
    // Icons lie over buttons and would otherwise take the touch in front of them.
    image->raycastTarget = false;
    return image;
}

} // namespace game
