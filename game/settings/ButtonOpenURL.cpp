/*
 * Opens a link on request and hides its button where the device's language does not match.
 */
#include "game/settings/ButtonOpenURL.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/DeviceLanguage.h"

namespace game {

namespace {

const char* LanguageName(engine::Language language) {
    switch (language) {
    case engine::Language::Russian:
        return "Russian";
    case engine::Language::English:
        return "English";
    }
    // Any other language yields an empty name, which no set languageName equals, so such a button
    // is hidden there.
    return "";
}

} // namespace

void ButtonOpenURL::Start() {
    if (!languageName.empty() && languageName != LanguageName(engine::DeviceLanguage::Current())) {
        gameObject()->SetActive(false);
    }
}

void ButtonOpenURL::OpenLink() {
    engine::Addresses::Open(url);
}

} // namespace game
