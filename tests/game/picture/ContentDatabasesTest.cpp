/*
 * Holds the committed content to two promises: sprites and databases can be regenerated exactly
 * from their sources, and the databases agree with each other. The first test redraws sprites into
 * a temporary folder, compares them with the committed ones, then regenerates copies of the
 * databases beside them, so the drawing has to come first. The second test loads the committed
 * databases through the fixture and compares records that must share a picture, an open state or a
 * size. Failure messages name the command that brings a stale file up to date.
 */
#include "engine/objects/GameObject.h"
#include "game/gallery/GalleryLayout.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextFiles.h"
#include "tools/Authoring.h"
#include "tools/PngFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using game::PictureDataBase;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::TestEngine;
using tools::Authoring;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";
// The regeneration test goes through this list and not through the folder, so a new database file
// is checked once its name is added here.
const char* const DatabaseNames[] = {"gallery", "puzzle", "tutorial"};

// Gives paths relative to the source root, so the commands printed on failure can be run from
// there.
std::string FromRoot(const std::filesystem::path& file) {
    return file.lexically_relative(PIXELCLOUD_SOURCE_DIR).string();
}

struct ContentDatabases : ::testing::Test {
    TestEngine run;

    // A failed load is recorded with EXPECT because ASSERT needs a function returning void; the
    // calling test therefore goes on with whatever the database holds.
    PictureDataBase& Load(const std::string& name) {
        auto* database = engine::GameObject::Create(name)->AddComponent<PictureDataBase>();
        const game::DataResult result =
            game::DatabaseFile(Content / "databases" / (name + ".json")).Load(*database);
        EXPECT_TRUE(result.ok) << result.error;
        return *database;
    }
};

} // namespace

// Redraws every picture, interface and splash sprite from its pixel-art source and regenerates every database
// from those sprites in a temporary copy of the content folder; the committed files must match.
TEST_F(ContentDatabases, CommittedSpritesAndDatabasesAreUpToDate) {
    TempFolder folder;
    for (const char* sprites : {"pictures", "ui", "splash"}) {
        const std::filesystem::path committedFolder = Content / sprites;
        const std::filesystem::path freshFolder = folder.path() / sprites;
        std::set<std::filesystem::path> drawn;
        for (const std::filesystem::path& source : Authoring::Sources(committedFolder)) {
            // Mirrors the source's subfolder: a source in pictures/a is drawn into the temporary
            // pictures/a. For a source directly in the folder the relative path is ".", which
            // lexically_normal removes; left in, it could reach the paths in drawn and make them
            // differ from those the folder walk yields.
            const std::filesystem::path output =
                (freshFolder / source.parent_path().lexically_relative(committedFolder)).lexically_normal();
            std::filesystem::create_directories(output);
            std::vector<std::filesystem::path> written;
            const game::DataResult result = Authoring::Draw(source, output, written);
            ASSERT_TRUE(result.ok) << result.error;
            for (const std::filesystem::path& fresh : written) {
                const std::filesystem::path committed =
                    committedFolder / fresh.lexically_relative(freshFolder);
                drawn.insert(committed);
                const game::TextureRead expected = tools::PngFile::Read(fresh);
                const game::TextureRead actual = tools::PngFile::Read(committed);
                // The fresh sprite is dereferenced below, so the test stops if it is unreadable. A
                // missing committed sprite just fails the comparison, whose first half guards the
                // dereference.
                ASSERT_TRUE(expected.texture) << expected.error;
                EXPECT_TRUE(actual.texture && *actual.texture == *expected.texture)
                    << FromRoot(committed) << " is out of date with " << FromRoot(source)
                    << ": run ./author draw content/" << sprites;
            }
        }
        // The opposite direction: a committed PNG that no source produced, for example after its
        // source was deleted or renamed, fails here.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(committedFolder)) {
            if (entry.path().extension() == ".png") {
                EXPECT_TRUE(drawn.contains(entry.path()))
                    << FromRoot(entry.path()) << " has no pixel-art source";
            }
        }
    }

    // The databases sit beside the redrawn sprite folders, as in the content folder, so relative
    // sprite paths lead to the fresh sprites.
    std::filesystem::create_directories(folder.path() / "databases");
    for (const char* name : DatabaseNames) {
        const std::filesystem::path committed = Content / "databases" / (std::string(name) + ".json");
        const std::filesystem::path fresh = folder.path() / "databases" / committed.filename();
        // Generation works on a copy, which leaves the committed file as the reference. The
        // comparison is of text, so a change of layout counts as well as a change of value.
        std::filesystem::copy_file(committed, fresh);
        const game::DataResult result = Authoring::Generate(fresh);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(ReadText(fresh), ReadText(committed))
            << FromRoot(committed) << " is out of date: run ./author generate " << FromRoot(committed);
    }
}

TEST_F(ContentDatabases, TheTutorialPlaysTheFirstGalleryPicturesAndThePuzzlePartsTile) {
    const PictureDataBase& gallery = Load("gallery");
    const PictureDataBase& tutorial = Load("tutorial");
    const PictureDataBase& puzzle = Load("puzzle");

    // The tutorial records completion under the gallery's keys for the same index.
    ASSERT_LE(tutorial.pictures.size(), gallery.pictures.size());
    for (std::size_t picture = 0; picture < tutorial.pictures.size(); ++picture) {
        EXPECT_EQ(tutorial.pictures[picture].sprite->texturePath,
                  gallery.pictures[picture].sprite->texturePath)
            << "tutorial picture " << picture;
        EXPECT_EQ(gallery.pictures[picture].countAdsForOpen, 0) << "gallery picture " << picture;
    }
    game::GalleryLayout layout;
    const game::DataResult loaded = game::GalleryLayout::Load(Content / "gallery.json", layout);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // Without a set the loop below would check nothing and still pass.
    ASSERT_FALSE(layout.puzzleSets.empty());
    for (const game::PuzzleSetLayout& set : layout.puzzleSets) {
        // The first part sets the size for its whole set. An index outside the puzzle database
        // makes at() throw, which fails the test; a negative one becomes a huge size_t and ends
        // the same way.
        const game::Palette& first = puzzle.pictures.at(static_cast<std::size_t>(set.parts[0]));
        for (const int part : set.parts) {
            const game::Palette& record = puzzle.pictures.at(static_cast<std::size_t>(part));
            EXPECT_EQ(record.width(), first.width()) << set.title << " part " << part;
            EXPECT_EQ(record.height(), first.height()) << set.title << " part " << part;
        }
    }
}
