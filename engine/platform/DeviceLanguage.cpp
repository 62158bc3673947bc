/*
 * Chooses between Russian and English. Current prefers the override and otherwise reads the
 * environment afresh, since nothing is cached. FromEnvironment hands the first usable variable to
 * FromLocale, which falls back to English, while Parse rejects unknown codes.
 */
#include "engine/platform/DeviceLanguage.h"

#include "engine/core/StaticReset.h"

#include <array>
#include <cstdlib>

namespace engine {

namespace {

std::optional<Language> chosen;

// Clears the override when static state is reset, so it does not carry over.
const StaticReset reset(StaticReset::Stage::State, [] { chosen.reset(); });

} // namespace

Language DeviceLanguage::Current() {
    return chosen ? *chosen : FromEnvironment();
}

void DeviceLanguage::SetOverride(std::optional<Language> language) {
    chosen = language;
}

Language DeviceLanguage::FromLocale(std::string_view locale) {
    // "ru_RU.UTF-8:en" is cut to "ru_RU.UTF-8", then to "ru". Without a separator, find gives npos
    // and the whole text is kept.
    const std::string_view first = locale.substr(0, locale.find(':'));
    const std::string_view code = first.substr(0, first.find_first_of("_.@"));
    return code == "ru" ? Language::Russian : Language::English;
}

Language DeviceLanguage::FromEnvironment() {
    constexpr std::array<const char*, 4> variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* variable : variables) {
        // A variable that is set but empty is passed over like an unset one.
        if (const char* value = std::getenv(variable); value && *value) {
            return FromLocale(value);
        }
    }
    return Language::English;
}

std::optional<Language> DeviceLanguage::Parse(std::string_view code) {
    if (code == "ru") {
        return Language::Russian;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

const char* DeviceLanguage::Code(Language language) {
    return language == Language::Russian ? "ru" : "en";
}

} // namespace engine
