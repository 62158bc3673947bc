/*
 * Checks how a language is found from a locale name, from the environment, from an override and
 * from a two-letter code. The environment test runs on a fixture that first clears the locale
 * variables, so the machine's own settings cannot change the result.
 */
#include "engine/platform/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using engine::DeviceLanguage;
using engine::Language;

namespace {

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* Variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnvironment() {
        for (const char* variable : Variables) {
            const char* value = std::getenv(variable);
            // The value is copied before unsetenv, which may invalidate the pointer. An unset
            // variable is kept apart from an empty one so that each is restored as it was.
            saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
    }
    ~LocaleEnvironment() override {
        for (std::size_t i = 0; i < std::size(Variables); ++i) {
            if (saved[i]) {
                setenv(Variables[i], saved[i]->c_str(), 1);
            } else {
                unsetenv(Variables[i]);
            }
        }
        // The override is static and would otherwise stay in force for later tests.
        DeviceLanguage::SetOverride(std::nullopt);
    }

    std::vector<std::optional<std::string>> saved;
};

} // namespace

TEST(DeviceLanguage, LocaleNamesStartingWithRuAreRussian) {
    struct Case {
        const char* locale;
        Language language;
    };
    // In a list such as "en:ru" the first entry decides. "rus" shows that "ru" must be the whole
    // language part; anything unrecognised is English.
    const Case cases[] = {{"ru_RU.UTF-8", Language::Russian}, {"ru", Language::Russian},
                          {"ru:en", Language::Russian},       {"en_GB.UTF-8", Language::English},
                          {"en:ru", Language::English},       {"C", Language::English},
                          {"rus", Language::English},         {"", Language::English}};
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.language) << c.locale;
    }
}

TEST_F(LocaleEnvironment, TheFirstSetVariableDecidesAndTheOverrideWins) {
    EXPECT_EQ(DeviceLanguage::Current(), Language::English);
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), Language::Russian);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), Language::English);
    setenv("LANGUAGE", "ru", 1);
    EXPECT_EQ(DeviceLanguage::Current(), Language::Russian);
    // LANG still names Russian here, but LC_ALL comes before it.
    setenv("LANGUAGE", "", 1);
    EXPECT_EQ(DeviceLanguage::Current(), Language::English);
    DeviceLanguage::SetOverride(Language::Russian);
    EXPECT_EQ(DeviceLanguage::Current(), Language::Russian);
}

TEST(DeviceLanguage, OnlyRuAndEnParse) {
    EXPECT_EQ(DeviceLanguage::Parse("ru"), Language::Russian);
    EXPECT_EQ(DeviceLanguage::Parse("en"), Language::English);
    // Unlike FromLocale, Parse does not fall back to English, and it is case-sensitive.
    EXPECT_EQ(DeviceLanguage::Parse("de"), std::nullopt);
    EXPECT_EQ(DeviceLanguage::Parse("RU"), std::nullopt);
    EXPECT_STREQ(DeviceLanguage::Code(Language::Russian), "ru");
}
