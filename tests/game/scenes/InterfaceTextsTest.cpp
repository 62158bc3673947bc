#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/objects/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/panels/Notice.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SplashScene.h"
#include "game/settings/LocalizationKeys.h"
#include "game/settings/Localizations.h"
#include "game/ui/LevelTitle.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingSocialNetwork.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using engine::Language;

namespace {

const std::filesystem::path& Content = testing_support::ShippedContentFolder();

// The splash (build index 0) and the main scene of the committed content, headless, on a screen of the
// size in the language, with the platform clients the tests record.
class Scenes {
public:
    Scenes(int width, int height, Language language) {
        engine::Screen::SetSize(width, height);
        engine::DeviceLanguage::SetOverride(language);
        testing_support::ShippedContent shipped = testing_support::ReadShippedContent();
        game::SplashScene::Register(shipped.settings, Content, shipped.content.texts);
        mainScene = game::MainScene::Register(shipped.settings, std::move(shipped.content));
    }

    void Load(int buildIndex) {
        engine::SceneManager::LoadScene(buildIndex);
        run.Step(2);
    }

    testing_support::TestEngine run;
    testing_support::ScriptedAdvertising& ads = testing_support::ScriptedAdvertising::Install();
    testing_support::AnalyticsRecording analytics;
    testing_support::SocialNetworkRecording socialNetwork;
    int mainScene = 0;
};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* walk = object.transform()->parent(); walk; walk = walk->parent()) {
        path = walk->gameObject()->name + "/" + path;
    }
    return path;
}

// What code may put into a text at run time, beyond what it shows at start.
std::map<const engine::Text*, std::vector<std::string>> RunTimeTexts() {
    using game::LocalizationBase;
    namespace Keys = game::LocalizationKeys;
    std::map<const engine::Text*, std::vector<std::string>> texts;
    if (const auto* notice = engine::FindFirstObjectByType<game::Notice>()) {
        std::vector<std::string>& shown = texts[notice->label.get()];
        for (const char* key :
             {Keys::NoticePictureRefused, Keys::NoticeScreenshotSaved, Keys::NoticeScreenshotFailed,
              Keys::NoticeProgressSetAside, Keys::ImportDropHint, Keys::ImportNotAnImage, Keys::ImportDamaged,
              Keys::ImportTooLarge, Keys::ImportAnimated, Keys::ImportTransparent, Keys::ImportSingleColour,
              Keys::ImportLimitReached, Keys::ImportStoreFull, Keys::BrowserStorageFull}) {
            shown.push_back(LocalizationBase::GetText(key).value_or(""));
        }
    }
    if (const auto* title = engine::FindFirstObjectByType<game::LevelTitle>()) {
        std::vector<std::string>& shown = texts[title->label.get()];
        for (const game::DatabaseTitles& database : title->databases) {
            for (const game::PictureTitle& picture : database.titles) {
                shown.push_back(game::LevelTitle::TextOf(picture));
            }
        }
    }
    engine::World::Current().activeScene().ForEachObject([&](const engine::GameObject* object) {
        const auto* preview = object->GetComponent<game::PuzzlePreview>();
        if (const engine::Transform* label =
                preview ? preview->previewButton->transform()->Find("Text") : nullptr) {
            texts[label->gameObject()->GetComponent<engine::Text>()] = {
                LocalizationBase::GetText(Keys::Play).value_or(""),
                LocalizationBase::GetText(Keys::Collected).value_or("")};
        }
    });
    return texts;
}

// The texts an element may show: its localized text in the device's language, or what it holds now and
// what code may put into it.
std::vector<std::string> Candidates(const engine::Text& text,
                                    const std::map<const engine::Text*, std::vector<std::string>>& runTime) {
    if (const auto* localized = text.gameObject()->GetComponent<game::Localizations>()) {
        const bool russian = engine::DeviceLanguage::Current() == Language::Russian;
        return {russian ? localized->russianText : localized->englishText};
    }
    std::vector<std::string> candidates{text.text};
    if (const auto found = runTime.find(&text); found != runTime.end()) {
        candidates.insert(candidates.end(), found->second.begin(), found->second.end());
    }
    return candidates;
}

// Every text of the active scene, shown or hidden, that does not fit its box as laid out on this screen:
// its path and the text.
std::vector<std::string> Overflowing() {
    const auto runTime = RunTimeTexts();
    std::vector<std::string> faults;
    engine::World::Current().activeScene().ForEachObject([&](const engine::GameObject* object) {
        const auto* text = object->GetComponent<engine::Text>();
        const auto* layout = object->GetComponent<engine::RectTransform>();
        const engine::Canvas* canvas = engine::Canvas::Above(*object);
        if (!text || !layout || !canvas) {
            return;
        }
        const float scale = canvas->scaleFactor();
        const engine::Rect rect = layout->CanvasRect();
        const engine::PixelRect box{0, 0, rect.width * scale, rect.height * scale};
        engine::Text shown;
        shown.fontSize = text->fontSize;
        shown.bestFit = text->bestFit;
        shown.minFontSize = text->minFontSize;
        for (const std::string& candidate : Candidates(*text, runTime)) {
            shown.text = candidate;
            if (!candidate.empty() &&
                !engine::TextLayout::TextFits(shown, box, scale, engine::FontMetrics::Current())) {
                faults.push_back(PathOf(*object) + ": \"" + candidate + "\"");
            }
        }
    });
    return faults;
}

// A button's label, laid out as shown, keeps this many reference units from the sides of the button's face
// (the rounded corners of the button sprite take 24) and from its top and the lip along its foot (the lines'
// own leading comes on top of that).
constexpr float SideMargin = 24;
constexpr float EdgeMargin = 12;
constexpr float ButtonLip = 16;

// The area the lines of the text take when laid out in its box, in canvas units.
engine::Rect LinesArea(const engine::Text& text, const engine::Rect& box, float scale) {
    std::vector<engine::TextLine> lines;
    engine::TextLayout::Layout(text, {0, 0, box.width * scale, box.height * scale}, scale,
                               engine::FontMetrics::Current(), lines);
    float left = box.width * scale;
    float right = 0;
    float top = box.height * scale;
    float bottom = 0;
    for (const engine::TextLine& line : lines) {
        left = std::min(left, line.rect.left);
        right = std::max(right, line.rect.right());
        top = std::min(top, line.rect.top);
        bottom = std::max(bottom, line.rect.bottom());
    }
    return {box.x + left / scale, box.yMax() - bottom / scale, (right - left) / scale,
            (bottom - top) / scale};
}

// Every label of a button with a face whose lines come nearer the face's edges than the margins: its path,
// the text and the nearest gap.
std::vector<std::string> TightButtonLabels() {
    const auto runTime = RunTimeTexts();
    std::vector<std::string> faults;
    engine::World::Current().activeScene().ForEachObject([&](const engine::GameObject* object) {
        const auto* text = object->GetComponent<engine::Text>();
        const engine::Transform* parent = object->transform()->parent();
        const engine::Canvas* canvas = engine::Canvas::Above(*object);
        if (!text || !parent || !canvas || !parent->gameObject()->GetComponent<engine::Button>() ||
            !parent->gameObject()->GetComponent<engine::Image>()) {
            return;
        }
        const engine::Rect face = parent->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Rect box = object->GetComponent<engine::RectTransform>()->CanvasRect();
        engine::Text shown;
        shown.fontSize = text->fontSize;
        shown.bestFit = text->bestFit;
        shown.minFontSize = text->minFontSize;
        shown.alignment = text->alignment;
        shown.verticalAlignment = text->verticalAlignment;
        for (const std::string& candidate : Candidates(*text, runTime)) {
            shown.text = candidate;
            const engine::Rect lines = LinesArea(shown, box, canvas->scaleFactor());
            const float side = std::min(lines.x - face.x, face.xMax() - lines.xMax());
            const float edge = std::min(face.yMax() - lines.yMax(), lines.y - face.y - ButtonLip);
            if (!candidate.empty() && (side < SideMargin || edge < EdgeMargin)) {
                faults.push_back(PathOf(*object) + ": \"" + candidate + "\" comes within " +
                                 std::to_string(std::min(side, edge)) + " units of its button's edge");
            }
        }
    });
    return faults;
}

// The child of the canvas that holds the element: the screen or overlay it belongs to.
const engine::Transform* ScreenOf(const engine::GameObject& element) {
    const engine::Transform* walk = element.transform();
    while (walk->parent() && walk->parent()->parent()) {
        walk = walk->parent();
    }
    return walk;
}

bool Inside(const engine::Transform& element, const engine::Transform& ancestor) {
    for (const engine::Transform* walk = &element; walk; walk = walk->parent()) {
        if (walk == &ancestor) {
            return true;
        }
    }
    return false;
}

// Whether the two never show together: each lies in an inactive branch (a puzzle set's board, a popup) the
// other is not part of.
bool Alternatives(const engine::GameObject& a, const engine::GameObject& b) {
    for (const engine::Transform* x = a.transform(); x; x = x->parent()) {
        for (const engine::Transform* y = b.transform(); y; y = y->parent()) {
            if (!x->gameObject()->activeSelf() && !y->gameObject()->activeSelf() && !Inside(*x, *y) &&
                !Inside(*y, *x)) {
                return true;
            }
        }
    }
    return false;
}

bool Scrolled(const engine::GameObject& element) {
    for (const engine::Transform* walk = element.transform()->parent(); walk; walk = walk->parent()) {
        if (walk->gameObject()->GetComponent<engine::ScrollRect>()) {
            return true;
        }
    }
    return false;
}

// Every text of the active scene whose box reaches under a button of its own screen that it is not part of:
// its path and the button's. Scrolled content passes under the fixed buttons by design and is left out, and
// so are a text and a button that never show together.
std::vector<std::string> UnderButtons() {
    std::vector<const engine::GameObject*> texts;
    std::vector<const engine::GameObject*> buttons;
    engine::World::Current().activeScene().ForEachObject([&](const engine::GameObject* object) {
        if (!object->GetComponent<engine::RectTransform>() || !engine::Canvas::Above(*object) ||
            Scrolled(*object)) {
            return;
        }
        if (object->GetComponent<engine::Text>()) {
            texts.push_back(object);
        }
        if (object->GetComponent<engine::Button>()) {
            buttons.push_back(object);
        }
    });
    std::vector<std::string> faults;
    for (const engine::GameObject* text : texts) {
        const engine::Rect box = text->GetComponent<engine::RectTransform>()->CanvasRect();
        for (const engine::GameObject* button : buttons) {
            if (ScreenOf(*button) != ScreenOf(*text) || Inside(*text->transform(), *button->transform()) ||
                Alternatives(*text, *button)) {
                continue;
            }
            const engine::Rect area = button->GetComponent<engine::RectTransform>()->CanvasRect();
            if (!engine::Rect::Intersection(box, area).empty()) {
                faults.push_back(PathOf(*text) + " under " + PathOf(*button));
            }
        }
    }
    return faults;
}

} // namespace

// Both languages on a small phone, a tall phone, a tablet and landscape windows: every text of the splash and
// the main scene, on every screen and in every state code puts it in, fits its box without a broken word, a
// button's label keeps clear of its button's edges, and no text's box reaches under a button beside it.
TEST(InterfaceTexts, EveryTextFitsItsBoxOnEachScreenInEachLanguage) {
    struct Case {
        int width;
        int height;
        Language language;
    };
    const Case cases[] = {{540, 960, Language::Russian},   {540, 960, Language::English},
                          {1080, 2340, Language::Russian}, {1080, 2340, Language::English},
                          {768, 1024, Language::Russian},  {768, 1024, Language::English},
                          {1280, 720, Language::Russian},  {1280, 720, Language::English},
                          {2560, 1080, Language::Russian}, {2560, 1080, Language::English}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                     engine::DeviceLanguage::Code(c.language));
        Scenes scenes(c.width, c.height, c.language);
        scenes.Load(0);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "splash";
        EXPECT_EQ(TightButtonLabels(), std::vector<std::string>{}) << "splash";
        EXPECT_EQ(UnderButtons(), std::vector<std::string>{}) << "splash";
        scenes.Load(scenes.mainScene);
        EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << "main scene";
        EXPECT_EQ(TightButtonLabels(), std::vector<std::string>{}) << "main scene";
        EXPECT_EQ(UnderButtons(), std::vector<std::string>{}) << "main scene";
        for (const std::string& message : scenes.run.log().Messages()) {
            EXPECT_EQ(message.find("Пустое поле локализации"), std::string::npos) << message;
        }
    }
}
