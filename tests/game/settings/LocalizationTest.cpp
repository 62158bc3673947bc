/*
 * Checks the two ways texts reach the screen in the device's language. Localizations sits on an
 * element and sets its text or sprite once, at the first step after it is created;
 * LocalizationBase is a table of keys that is asked through a static call and answers from the
 * table that woke last. The tests choose the language through the LANGUAGE variable or an
 * override, and it has to be in place before the element starts or the lookup is made. The log is
 * compared too, since empty texts are reported there while missing keys are not.
 */
#include "game/settings/LocalizationBase.h"
#include "game/settings/Localizations.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::DeviceLanguage;
using engine::GameObject;
using engine::Language;
using game::LocalizationBase;
using game::Localizations;
using testing_support::ScopedEnvironmentVariable;
using testing_support::TestEngine;

namespace {

// Follows the element's path in the log message, which the tests compare in full.
constexpr const char* EmptyField = " - Пустое поле локализации";

// A text element under the named ancestors (root first), not yet started.
Localizations* AddTextElement(const std::vector<std::string>& ancestors, const std::string& russian,
                              const std::string& english) {
    // Null makes the first ancestor a root, and each later one becomes a child of the one before.
    // {"Canvas", "Menu"} gives Canvas/Menu/Title; an empty list leaves Title itself as the root.
    engine::Transform* parent = nullptr;
    for (const std::string& name : ancestors) {
        engine::Transform* ancestor = GameObject::Create(name)->transform();
        ancestor->SetParent(parent);
        parent = ancestor;
    }
    GameObject* object = GameObject::Create("Title");
    object->transform()->SetParent(parent);
    // A text that no case expects, so an element that was never set cannot pass, not even where
    // the expected text is empty.
    object->AddComponent<engine::Text>()->text = "before";
    auto* localized = object->AddComponent<Localizations>();
    localized->russianText = russian;
    localized->englishText = english;
    return localized;
}

std::string Shown(const Localizations& element) {
    return element.gameObject()->GetComponent<engine::Text>()->text;
}

// The object is inactive while the entries are filled in, so the table wakes complete. Activating
// it is what makes GetText find it, with no engine step needed.
LocalizationBase* AddTable(std::vector<game::LocElement> elements) {
    GameObject* object = GameObject::Create("LocalizationBase");
    object->SetActive(false);
    object->AddComponent<LocalizationBase>()->elements = std::move(elements);
    object->SetActive(true);
    return object->GetComponent<LocalizationBase>();
}

} // namespace

// Russian only for a Russian device: a device in a language close to Russian, or in any other, reads
// English.
TEST(Localizations, ATextElementShowsRussianOnlyOnARussianDevice) {
    struct Case {
        const char* locale;
        Language language;
        const char* shown;
    };
    const Case cases[] = {{"ru_RU.UTF-8", Language::Russian, "Меню"},
                          {"en_US.UTF-8", Language::English, "Menu"},
                          {"de_DE.UTF-8", Language::English, "Menu"},
                          {"uk_UA.UTF-8", Language::English, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        TestEngine run;
        // Goes through the environment and not the override, so the step from a locale such as
        // uk_UA.UTF-8 to one of the engine's languages is covered as well.
        const ScopedEnvironmentVariable locale("LANGUAGE", c.locale);
        Localizations* element = AddTextElement({}, "Меню", "Menu");
        run.Step();
        EXPECT_EQ(element->systemLanguage, c.language);
        EXPECT_EQ(Shown(*element), c.shown);
        // Both texts are filled in, so there is nothing to report.
        EXPECT_TRUE(run.log().Messages().empty());
    }
}

// An empty text in either language is reported with the element's path, root first, and is set all the
// same; the report does not stop the element.
TEST(Localizations, AnEmptyTextIsReportedWithTheElementsPathAndStillSet) {
    struct Case {
        const char* why;
        std::vector<std::string> ancestors;
        const char* russian;
        const char* english;
        Language language;
        const char* shown;
        const char* path;
    };
    // The empty text is reported even when the device does not show it: the first case lacks
    // English but displays Russian. With both missing, the element shows an empty text in place of
    // "before".
    const Case cases[] = {
        {"English missing on a Russian device", {}, "Меню", "", Language::Russian, "Меню", "Title"},
        {"Russian missing, under two ancestors",
         {"Canvas", "Menu"},
         "",
         "Menu",
         Language::English,
         "Menu",
         "Canvas/Menu/Title"},
        {"both missing: the empty text is shown", {"Canvas"}, "", "", Language::English, "", "Canvas/Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestEngine run;
        DeviceLanguage::SetOverride(c.language);
        Localizations* element = AddTextElement(c.ancestors, c.russian, c.english);
        run.Step();
        EXPECT_EQ(Shown(*element), c.shown);
        // Comparing the whole list also fixes the count: one message for each element, even when
        // both of its texts are empty.
        EXPECT_EQ(run.log().Messages(), std::vector<std::string>{std::string(c.path) + EmptyField});
    }
}

// The language is read once, at start: a later change shows nothing new, and sprites are never reported.
TEST(Localizations, ASpriteElementTakesItsLanguagesSpriteAndEachElementAppliesOnceAtStart) {
    TestEngine run;
    DeviceLanguage::SetOverride(Language::Russian);
    const auto russianSprite = std::make_shared<engine::Sprite>("ru.png", 4, 4);
    const auto englishSprite = std::make_shared<engine::Sprite>("en.png", 4, 4);
    GameObject* picture = GameObject::Create("Picture");
    auto* image = picture->AddComponent<engine::Image>();
    auto* pictureText = picture->AddComponent<Localizations>();
    // Set before the first step, when the element chooses between text and sprite. Its two texts
    // stay empty on purpose, for the check of the log at the end.
    pictureText->target = Localizations::LocalizationTarget::Sprite;
    pictureText->russianSprite = russianSprite;
    pictureText->englishSprite = englishSprite;
    Localizations* label = AddTextElement({}, "Меню", "Menu");
    run.Step();
    EXPECT_EQ(image->sprite, russianSprite);
    EXPECT_EQ(Shown(*label), "Меню");

    // Both elements have started by now, so this step would reveal one that applied its language
    // again.
    DeviceLanguage::SetOverride(Language::English);
    run.Step();
    EXPECT_EQ(image->sprite, russianSprite);
    EXPECT_EQ(Shown(*label), "Меню");
    EXPECT_TRUE(run.log().Messages().empty()) << "the sprite element's empty texts are not reported";
}

// The first entry of a key in table order wins, keys compare exactly, and the language is read on every
// lookup.
TEST(LocalizationBase, GetTextTakesTheFirstExactMatchInTheLanguageOfTheCall) {
    TestEngine run;
    EXPECT_EQ(LocalizationBase::GetText("PLAY"), std::nullopt) << "no table has woken";
    // PLAY appears twice with different texts, so a lookup that took the last match would return
    // AGAIN.
    AddTable({{"PLAY", "ИГРАТЬ", "PLAY"}, {"COLLECTED", "СОБРАНО", "COLLECTED"}, {"PLAY", "ЕЩЁ", "AGAIN"}});
    DeviceLanguage::SetOverride(Language::Russian);
    EXPECT_EQ(LocalizationBase::GetText("PLAY"), "ИГРАТЬ");
    // The table is neither rebuilt nor woken again; the next lookup alone has to notice the
    // change.
    DeviceLanguage::SetOverride(Language::English);
    EXPECT_EQ(LocalizationBase::GetText("PLAY"), "PLAY");
    EXPECT_EQ(LocalizationBase::GetText("COLLECTED"), "COLLECTED");
    // Neither a change of case nor a trailing space is forgiven, and a miss gives no value, which
    // a caller can tell from an empty text.
    EXPECT_EQ(LocalizationBase::GetText("play"), std::nullopt);
    EXPECT_EQ(LocalizationBase::GetText("PLAY "), std::nullopt);
    EXPECT_EQ(LocalizationBase::GetText("ABSENT"), std::nullopt);
    EXPECT_TRUE(run.log().Messages().empty()) << "a missing key is not logged";
}

TEST(LocalizationBase, TheTableThatWokeLastIsAsked) {
    TestEngine run;
    AddTable({{"PLAY", "ИГРАТЬ", "PLAY"}});
    // Both tables stay active and hold the same key, so only the order of waking decides between
    // PLAY and GO.
    LocalizationBase* last = AddTable({{"PLAY", "ИГРАТЬ", "GO"}});
    EXPECT_EQ(LocalizationBase::GetText("PLAY"), "GO");
    // Emptied in place, the last table is still the one asked. A fallback to the first table would
    // return PLAY here.
    last->elements.clear();
    EXPECT_EQ(LocalizationBase::GetText("PLAY"), std::nullopt) << "the earlier table is not asked";
}
