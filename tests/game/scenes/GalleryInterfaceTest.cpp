/*
 * Checks how the gallery's layout file is read and how the gallery is built from a layout. The
 * first test writes small JSON texts to a temporary file and compares the error that Load reports
 * for each. The second skips the file, fills a GalleryLayout by hand and counts the cells that
 * GalleryInterface::Build makes for the pictures at hand.
 */
#include "game/scenes/GalleryInterface.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/GroupsController.h"
#include "tests/support/GameplayScene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using testing_support::TempFolder;
using testing_support::TestEngine;

TEST(GalleryLayout, FaultsNameTheFileAndTheEntry) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An empty error marks a text that must load. Sections, puzzle sets and parts are numbered
    // from 0 in the messages, but columns from 1: in the last text the stray comma is the 15th
    // character.
    const Case cases[] = {
        {R"({"sections": [], "puzzleSets": []})", ""},
        {R"({"sections": [{"title": "A"}], "puzzleSets": []})", "section 0: field \"pictures\" is missing"},
        {R"({"sections": [{"title": "A", "pictures": 0}], "puzzleSets": []})",
         "section 0: field \"pictures\" must be a whole number of at least 1"},
        {R"({"sections": [], "puzzleSets": [{"title": "P", "picture": "p.png", "columns": 2, "parts": []}]})",
         "puzzle set 0: field \"parts\" must be a list of at least one picture index"},
        {R"({"sections": [], "puzzleSets": [{"title": "P", "picture": "p.png", "columns": 2, "parts": [-1]}]})",
         "puzzle set 0: part 0 must be a whole number of at least 0"},
        {R"({"sections": {}})", "field \"sections\" must be a list"},
        {R"({"sections": [,]})", "is not valid JSON at line 1, column 15"},
    };
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "gallery.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file. Each case overwrites the one before.
        std::ofstream(file) << c.text;
        game::GalleryLayout layout;
        const game::DataResult loaded = game::GalleryLayout::Load(file, layout);
        if (*c.error == 0) {
            EXPECT_TRUE(loaded.ok) << loaded.error;
            continue;
        }
        // Only the start is compared, so a message may carry further detail after the expected
        // words.
        EXPECT_TRUE(loaded.error.starts_with(file.string() + ": " + c.error)) << loaded.error;
    }
}

// Should a layout hold more cells than the gallery has pictures, the cells past the pictures are left out
// with one error, rather than standing for pictures that are not there.
TEST(GalleryInterface, CellsPastTheGallerysPicturesAreLeftOutWithOneError) {
    TestEngine run;
    auto* gallery = GameObject::Create("Gallery")->AddComponent<game::PictureDataBase>();
    gallery->pictures.assign(5, testing_support::SquarePicture(4));
    auto* puzzle = GameObject::Create("Puzzle")->AddComponent<game::PictureDataBase>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    game::GalleryLayout layout;
    // Seven cells for five pictures: A takes three, which leaves two of the four that B asks for.
    layout.sections = {{"A", 3}, {"B", 4}};
    game::GalleryInterface::Build(canvas->transform(), game::InterfaceKit(PIXELCLOUD_SOURCE_DIR "/content"),
                                  layout, *gallery, *puzzle);
    run.Step();
    const auto& groups = game::GroupsController::Instance().groups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1]->cellCount(), 2);
    // Two cells are dropped, yet the message must come once for the whole gallery, not once per
    // cell.
    EXPECT_EQ(
        run.log().Count("Gallery: the sections hold 7 cells, the gallery has 5 pictures; the cells without "
                        "a picture are left out"),
        1);
}
