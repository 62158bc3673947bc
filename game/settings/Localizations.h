#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/rendering/Sprite.h"

#include <string>

namespace game {

// Puts the device's language into the element it sits on, once, at start: the Russian text or sprite on
// a Russian device, the English one on any other. A text element with an empty text in either language is
// reported with the element's path; the text is set all the same.
class Localizations : public engine::Behaviour {
public:
    enum class LocalizationTarget { Text = 0, Sprite = 1 };

    engine::Language systemLanguage = engine::Language::English;
    LocalizationTarget target = LocalizationTarget::Text;
    std::string russianText;
    std::string englishText;
    engine::SpriteRef russianSprite;
    engine::SpriteRef englishSprite;

    void ReportEmptyTexts() const;

protected:
    void Start() override;
};

} // namespace game
