#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/platform/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "game/gallery/GalleryNavigation.h"
#include "game/panels/UIController.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/GameScreen.h"
#include "game/ui/WinScreen.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;

namespace {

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
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {768, 1024}, {1080, 1920}}) {
        engine::Screen::SetSize(width, height);
        const engine::PixelRect banner =
            engine::AdOverlay::LayoutFor(static_cast<float>(width), static_cast<float>(height)).banner;
        for (const auto& [name, button] : buttons) {
            EXPECT_GE(BottomInPixels(*button), banner.height) << name << " at " << width << " x " << height;
        }
    }
}

// Every button, switch and cell of the main scene, shown or not, is at least 48 reference units both ways, a
// comfortable fingertip on any phone the canvas scales to.
TEST(TouchTargets, EveryControlOfTheMainSceneIsAFingertipWideAndHigh) {
    testing_support::MainSceneRun game;
    game.run.Step();
    constexpr float Fingertip = 48;
    int controls = 0;
    for (const engine::Scene* scene : engine::World::Current().loadedScenes()) {
        scene->ForEachObject([&](const GameObject* object) {
            const auto* layout = object->GetComponent<engine::RectTransform>();
            if (!object->GetComponent<engine::Selectable>() || !layout) {
                return;
            }
            ++controls;
            const engine::Rect rect = layout->CanvasRect();
            EXPECT_GE(rect.width, Fingertip) << PathOf(*object);
            EXPECT_GE(rect.height, Fingertip) << PathOf(*object);
        });
    }
    EXPECT_GT(controls, 40) << "the gallery's cells alone are more";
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
