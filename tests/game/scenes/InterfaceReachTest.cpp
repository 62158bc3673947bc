#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/platform/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdsManager.h"
#include "game/gallery/GalleryNavigation.h"
#include "game/panels/UIController.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/GameScreen.h"
#include "game/ui/WinScreen.h"
#include "tests/support/DrawnRect.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;

namespace {

struct ScreenSize {
    int width;
    int height;
};

// Phones and a tablet held upright, a square window and landscape windows.
constexpr ScreenSize Sizes[] = {{540, 960},   {1080, 2340}, {768, 1024},  {1080, 1920}, {1000, 1000},
                                {1150, 1000}, {1280, 720},  {1920, 1080}, {2560, 1080}};

std::string SizeName(const ScreenSize& size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// How far above the screen's lower edge the element's laid-out rectangle starts, in screen pixels.
float BottomInPixels(const GameObject& element) {
    const float scale = engine::Canvas::Above(element)->scaleFactor();
    return element.GetComponent<engine::RectTransform>()->CanvasRect().y * scale;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* walk = object.transform()->parent(); walk; walk = walk->parent()) {
        path = walk->gameObject()->name + "/" + path;
    }
    return path;
}

} // namespace

// On every screen shape the game is laid out for, the buttons at the foot of its screens stand above the
// strip that the ad banner covers, so a player can always press them.
TEST(BannerSpace, TheButtonsAtTheFootOfTheScreensStandAboveTheBanner) {
    testing_support::MainSceneRun game;
    game.run.Step();
    const std::vector<std::pair<std::string, const GameObject*>> buttons = {
        {"continue", game::WinScreen::Instance().continueButton->gameObject()},
        {"home", game::GameScreen::Instance().homeButton->gameObject()},
        {"back to top",
         engine::FindFirstObjectByType<game::GalleryNavigation>()->scrollTopButton->gameObject()},
        {"accept", game::UIController::Instance()
                       .privacyPanel->gameObject()
                       ->GetComponent<game::StartPrivacyPolicy>()
                       ->acceptButton->gameObject()},
    };
    for (const ScreenSize& size : Sizes) {
        engine::Screen::SetSize(size.width, size.height);
        game.run.Step();
        const engine::PixelRect banner =
            engine::AdOverlay::LayoutFor(static_cast<float>(size.width), static_cast<float>(size.height))
                .banner;
        for (const auto& [name, button] : buttons) {
            EXPECT_GE(BottomInPixels(*button), banner.height) << name << " at " << SizeName(size);
        }
    }
}

// Every button, switch and cell of the main scene, shown or not, is at least 48 reference units both ways on
// every screen shape, a comfortable fingertip on any phone the canvas scales to.
TEST(TouchTargets, EveryControlOfTheMainSceneIsAFingertipWideAndHigh) {
    testing_support::MainSceneRun game;
    constexpr float Fingertip = 48;
    for (const ScreenSize& size : Sizes) {
        engine::Screen::SetSize(size.width, size.height);
        game.run.Step();
        int controls = 0;
        for (const engine::Scene* scene : engine::World::Current().loadedScenes()) {
            scene->ForEachObject([&](const GameObject* object) {
                const auto* layout = object->GetComponent<engine::RectTransform>();
                if (!object->GetComponent<engine::Selectable>() || !layout) {
                    return;
                }
                ++controls;
                const engine::Rect rect = layout->CanvasRect();
                EXPECT_GE(rect.width, Fingertip) << PathOf(*object) << " at " << SizeName(size);
                EXPECT_GE(rect.height, Fingertip) << PathOf(*object) << " at " << SizeName(size);
            });
        }
        EXPECT_GT(controls, 40) << "the gallery's cells alone are more";
    }
}

// The consent, the rate prompt, the settings and the ad popups stand whole in the middle of every screen,
// and the win screen's card stands whole on it.
TEST(Cards, EveryCardStandsWholeOnTheScreenAndTheDialogsInItsMiddle) {
    testing_support::MainSceneRun game;
    const game::UIController& ui = game::UIController::Instance();
    const game::AdsManager& ads = *engine::FindFirstObjectByType<game::AdsManager>();
    const GameObject* settings = nullptr;
    engine::World::Current().activeScene().ForEachObject([&](const GameObject* object) {
        if (object->name == "SettingsPanel") {
            settings = object;
        }
    });
    ASSERT_NE(settings, nullptr);
    const std::vector<std::pair<std::string, const GameObject*>> dialogs = {
        {"privacy", ui.privacyPanel->transform()->Find("Card")->gameObject()},
        {"rate", ui.ratePanel->transform()->Find("Card")->gameObject()},
        {"settings", settings->transform()->Find("Card")->gameObject()},
        {"pending ad", ads.pendingPanel->gameObject()},
        {"granted ad", ads.grantedPanel->gameObject()},
    };
    const GameObject* winCard = ui.winPanel->transform()->Find("Card")->gameObject();
    for (const ScreenSize& size : Sizes) {
        engine::Screen::SetSize(size.width, size.height);
        game.run.Step();
        const engine::Rect screen = engine::Canvas::Above(*winCard)->CanvasRect();
        const auto inside = [&](const engine::Rect& rect) {
            return rect.x >= screen.x && rect.y >= screen.y && rect.xMax() <= screen.xMax() &&
                   rect.yMax() <= screen.yMax();
        };
        for (const auto& [name, card] : dialogs) {
            const engine::Rect rect = testing_support::DrawnRect(*card);
            EXPECT_TRUE(inside(rect)) << name << " at " << SizeName(size);
            EXPECT_NEAR(rect.center().x, screen.center().x, 0.5f) << name << " at " << SizeName(size);
            EXPECT_NEAR(rect.center().y, screen.center().y, 0.5f) << name << " at " << SizeName(size);
        }
        EXPECT_TRUE(inside(testing_support::DrawnRect(*winCard))) << "win card at " << SizeName(size);
    }
}

// The back-to-top button stands outside the gallery's scrolled area on every screen shape, so at whatever
// scroll it never covers a cell, its lock or its counter.
TEST(BackToTop, TheButtonCoversNoPartOfTheScrolledGallery) {
    testing_support::MainSceneRun game;
    game.run.Step();
    const GameObject* button =
        engine::FindFirstObjectByType<game::GalleryNavigation>()->scrollTopButton->gameObject();
    const engine::Transform* viewport =
        game::UIController::Instance().galleryPanel->transform()->Find("Viewport");
    ASSERT_NE(viewport, nullptr);
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {768, 1024}, {1080, 1920}}) {
        engine::Screen::SetSize(width, height);
        const engine::Rect area = viewport->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Rect place = button->GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_TRUE(engine::Rect::Intersection(area, place).empty()) << width << " x " << height;
    }
}
