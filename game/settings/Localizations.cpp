/*
 * Start tests once whether the device language is Russian and uses that answer for either target,
 * writing the chosen value to the Text or Image on its own object. An object without that
 * component is left alone, and no report is made for it.
 */
#include "game/settings/Localizations.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// The names of the object and its ancestors from the root down: "Canvas/Menu/Title".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    // Each parent goes in front: Title becomes Menu/Title, then Canvas/Menu/Title.
    for (const engine::Transform* walk = object.transform()->parent(); walk; walk = walk->parent()) {
        path = walk->gameObject()->name + "/" + path;
    }
    return path;
}

} // namespace

void Localizations::Start() {
    systemLanguage = engine::DeviceLanguage::Current();
    const bool russian = systemLanguage == engine::Language::Russian;
    switch (target) {
    case LocalizationTarget::Text:
        if (auto* text = gameObject()->GetComponent<engine::Text>()) {
            ReportEmptyTexts();
            text->text = russian ? russianText : englishText;
        }
        break;
    case LocalizationTarget::Sprite:
        if (auto* image = gameObject()->GetComponent<engine::Image>()) {
            image->sprite = russian ? russianSprite : englishSprite;
        }
        break;
    }
}

void Localizations::ReportEmptyTexts() const {
    // Both languages count, so an empty English text is also reported on a Russian device.
    if (!russianText.empty() && !englishText.empty()) {
        return;
    }
    engine::Log::Error(PathOf(*gameObject()) + " - Пустое поле локализации");
}

} // namespace game
