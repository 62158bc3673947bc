#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/settings/LocalizationBase.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The look of the interface in one place: its colours, its sprites (content/ui) and the few kinds of
// element every screen is made of. Sizes are canvas units of the 1080 x 1920 reference.
namespace Theme {
inline const engine::Color Sky{0.74f, 0.89f, 0.98f, 1};
inline const engine::Color Paper{0.96f, 0.98f, 1, 1};
inline const engine::Color Card{1, 1, 1, 1};
inline const engine::Color Ink{0.17f, 0.23f, 0.33f, 1};
inline const engine::Color SoftInk{0.38f, 0.45f, 0.56f, 1};
inline const engine::Color Accent{1, 0.62f, 0.26f, 1};
inline const engine::Color Secondary{0.88f, 0.92f, 0.97f, 1};
inline const engine::Color Shade{0.07f, 0.1f, 0.16f, 0.55f};
constexpr float TitleSize = 88;
constexpr float HeadingSize = 68;
constexpr float BodySize = 48;
constexpr float ButtonTextSize = 56;
} // namespace Theme

// The points of a parent an element is anchored at, 0..1 on each axis from its bottom left corner.
namespace Anchor {
inline constexpr engine::Vector2 Centre{0.5f, 0.5f};
inline constexpr engine::Vector2 Top{0.5f, 1};
inline constexpr engine::Vector2 Bottom{0.5f, 0};
inline constexpr engine::Vector2 Left{0, 0.5f};
inline constexpr engine::Vector2 Right{1, 0.5f};
inline constexpr engine::Vector2 TopLeft{0, 1};
inline constexpr engine::Vector2 TopRight{1, 1};
inline constexpr engine::Vector2 BottomRight{1, 0};
} // namespace Anchor

// Where an element sits in its parent: anchored at a point of the parent with its own pivot at the same
// point, offset by position, of the given size.
struct Place {
    engine::Vector2 anchor = Anchor::Centre;
    engine::Vector2 position;
    engine::Vector2 size{100, 100};
};

// An element stretched over its parent with margins from each edge.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

enum class ButtonStyle { Primary, Secondary };

// The rectangle of an element made by the kit.
inline engine::RectTransform* Layout(engine::GameObject* element) {
    return element->GetComponent<engine::RectTransform>();
}

class InterfaceKit {
public:
    // Texts come from the table of texts by key; the kit keeps a pointer to it.
    InterfaceKit(const std::filesystem::path& contentFolder, const std::vector<LocElement>* texts = nullptr);

    // The root of a scene's interface: a canvas over the whole screen.
    engine::Transform* Canvas() const;
    engine::GameObject* Element(const std::string& name, engine::Transform* parent, const Place& place) const;
    engine::GameObject* Stretched(const std::string& name, engine::Transform* parent,
                                  const Margins& margins = {}) const;
    // A full-screen screen panel with its fade, at the given alpha and with input to match.
    CanvasGroupAnimation* Panel(const std::string& name, engine::Transform* parent, float alpha) const;
    // A fading group without a graphic of its own.
    CanvasGroupAnimation* Group(const std::string& name, engine::Transform* parent, const Place& place,
                                float alpha) const;
    engine::Image* Fill(engine::GameObject* element, engine::Color color) const;
    engine::Image* Card(engine::GameObject* element, engine::Color color) const;
    engine::Text* Label(const std::string& name, engine::Transform* parent, const Place& place,
                        const std::string& text, float fontSize, engine::Color color) const;
    // A label whose text is the table's entry for the key in the device's language.
    engine::Text* LocalizedLabel(const std::string& name, engine::Transform* parent, const Place& place,
                                 const std::string& key, float fontSize, engine::Color color) const;
    // The same, its lines set against its left edge.
    engine::Text* LeftLabel(const std::string& name, engine::Transform* parent, const Place& place,
                            const std::string& key, float fontSize, engine::Color color) const;
    // A button whose label is the table's entry for the key in the device's language.
    engine::Button* LocalizedButton(const std::string& name, engine::Transform* parent, const Place& place,
                                    const std::string& key, ButtonStyle style) const;
    engine::Button* IconButton(const std::string& name, engine::Transform* parent, const Place& place,
                               const engine::SpriteRef& icon) const;
    engine::Image* Icon(const std::string& name, engine::Transform* parent, const Place& place,
                        const engine::SpriteRef& icon, engine::Color color) const;

    // Every sprite above, for checking at start that each decodes.
    std::vector<engine::SpriteRef> Sprites() const {
        return {panel, button, circle, home, hint,  close, lock,     plus,     up,
                gear,  share,  star,   play, sound, music, soundOff, musicOff, hand};
    }

    engine::SpriteRef panel;
    engine::SpriteRef button;
    engine::SpriteRef circle;
    engine::SpriteRef home;
    engine::SpriteRef hint;
    engine::SpriteRef close;
    engine::SpriteRef lock;
    engine::SpriteRef plus;
    engine::SpriteRef up;
    engine::SpriteRef gear;
    engine::SpriteRef share;
    engine::SpriteRef star;
    engine::SpriteRef play;
    engine::SpriteRef sound;
    engine::SpriteRef music;
    // The two switches' icons while they are off.
    engine::SpriteRef soundOff;
    engine::SpriteRef musicOff;
    // A pointing hand in its own colours, not tinted.
    engine::SpriteRef hand;

    // The tallest a banner along the screen's foot gets, in reference units: a tenth of the screen's
    // height, 192 units when the height decides the scale, or 150 units on a narrower screen.
    static constexpr float BannerSpace = 200;
    // Reference units at the screen's foot that the ad banner may cover: what sits at the foot of a screen
    // stands this much higher, so no button hides under the banner.
    float footSpace = 0;

private:
    const std::vector<LocElement>* texts;
};

} // namespace game
