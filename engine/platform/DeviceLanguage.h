#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The languages the game has texts for.
enum class Language { English, Russian };

// The device's language as the game sees it. On the desktop it comes from the locale environment (the
// first set of LANGUAGE, LC_ALL, LC_MESSAGES and LANG); Russian for a locale of "ru", English for any
// other. An override (the app's --lang) takes precedence.
class DeviceLanguage {
public:
    static Language Current();
    static void SetOverride(std::optional<Language> language);

    // The language of a locale name such as "ru_RU.UTF-8" or a LANGUAGE list such as "ru:en".
    static Language FromLocale(std::string_view locale);
    static Language FromEnvironment();

    // "ru" or "en"; anything else is none.
    static std::optional<Language> Parse(std::string_view code);
    static const char* Code(Language language);
};

} // namespace engine
