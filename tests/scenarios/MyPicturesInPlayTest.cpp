// A player's own image, from the file dropped on the game to a solved picture of the "My pictures"
// section and its delete, through the screens as a player meets them.
#include "app/SdlImageDecoder.h"
#include "engine/core/NoFollowFile.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DroppedFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/GalleryPosition.h"
#include "game/gallery/ImportScreen.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/gameplay/PictureRotate.h"
#include "game/import/MyPictures.h"
#include "game/import/PngEncoder.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"
#include "game/ui/WinScreen.h"
#include "tests/support/DragDriver.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::MainSceneRun;

namespace {

game::UIController& Ui() {
    return game::UIController::Instance();
}

game::ImportScreen& Import() {
    return game::ImportScreen::Instance();
}

game::MyPicturesSection& Section() {
    return game::MyPicturesSection::Instance();
}

// Stores the consent and nothing else. No gallery picture is complete and no level is counted,
// which the checks for untouched gallery keys and for counts of 1 rely on.
void PastTheFirstStart(const std::filesystem::path& data) {
    MainSceneRun first(data);
    game::SaveKeys::StartPrivacyPolicy.Set(1);
}

// A photo-like image: a sky getting lighter, a sun, a green hill, more colours than a picture keeps.
std::filesystem::path WritePhoto(const std::filesystem::path& folder, const std::string& name) {
    // The 3 to 2 shape decides the sizes expected later: at a width of 24 the height is 24 * 100 /
    // 150 = 16.
    game::RgbaImage image(150, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 150; ++x) {
            // A disc around (110, 25) with a radius of just under 15: (124, 25) gives 196 and is
            // inside, (125, 25) gives 225 and is outside.
            const bool sun = (x - 110) * (x - 110) + (y - 25) * (y - 25) < 220;
            // A parabola with its top in the middle: at x 75 the hill starts below y 60, at x 0
            // the integer division adds 28 and it starts below 88.
            const bool hill = y > 60 + (x - 75) * (x - 75) / 200;
            // The sun ends well above the hill, so the order of the two cases changes nothing. All
            // channels stay within a byte: the sky, for instance, reaches at most red 178 and
            // green 204, at y 88.
            image.At(x, y) = sun    ? engine::Color32{250, 205, 60, 255}
                             : hill ? engine::Color32{static_cast<std::uint8_t>(40 + x / 5),
                                                      static_cast<std::uint8_t>(150 - y / 2), 60, 255}
                                    : engine::Color32{static_cast<std::uint8_t>(90 + y),
                                                      static_cast<std::uint8_t>(160 + y / 2), 235, 255};
        }
    }
    const std::filesystem::path file = folder / name;
    // EXPECT rather than ASSERT, because gtest's fatal checks need a function returning void and
    // this one returns the path.
    EXPECT_EQ(engine::NoFollowFile::Replace(file, game::PngEncoder::Encode(image)), "");
    return file;
}

// The gallery scrolled so that the element stands in the middle of the screen, as a player would leave it.
void ScrollTo(const engine::GameObject& element) {
    // Moves the gallery through its saved position instead of a drag, so it works in both
    // directions and overwrites whatever position was stored.
    auto* position = engine::FindFirstObjectByType<game::GalleryPosition>();
    const auto* content = position->gameObject()->GetComponent<engine::RectTransform>();
    const float pixels =
        static_cast<float>(engine::Screen::height()) * 0.5f - engine::Canvas::ScreenCentreOf(element).y;
    // The distance is measured in screen pixels but the content moves in canvas units. With 200
    // pixels to go, a scale factor of 2 and the content at 50, the new position is 150. It has to
    // be stored before RestorePosition is called.
    game::SaveKeys::PositionGallery.Set(content->anchoredPosition.y +
                                        pixels / engine::Canvas::Above(element)->scaleFactor());
    position->RestorePosition();
}

// Looks at both kinds of key, completion and watched ads, for every picture of the gallery
// database, and stops at the first one that is set.
bool AnyGalleryKeyWritten() {
    const int pictures = static_cast<int>(game::DataBaseGetter::Instance().galleryDatabase->pictures.size());
    for (int index = 0; index < pictures; ++index) {
        if (game::SaveKeys::PictureComplete.At(index).IsSet() ||
            game::SaveKeys::PictureCountAds.At(index).IsSet()) {
            return true;
        }
    }
    return false;
}

std::string NoticeText() {
    return Ui().notice->label->text;
}

// Drops the file and waits for the preview.
void DropAndPreview(MainSceneRun& game, const std::filesystem::path& file) {
    // The file has to be complete on disk before it is pushed. Callers pass WritePhoto's result as
    // the argument, so the writing is done by then.
    engine::DroppedFiles::Push(file);
    ASSERT_TRUE(game.StepUntilShown(Import().panel)) << "no preview";
}

} // namespace

TEST(MyPicturesInPlay, ADroppedImageIsPreviewedKeptPlayedAndCountedUnderItsOwnKeysThenDeleted) {
    testing_support::TempFolder data;
    PastTheFirstStart(data.path());
    MainSceneRun game(data.path(), 5);
    testing_support::AnalyticsRecording analytics;
    // The decoder has to be assigned before the first drop, which needs it to turn the file into
    // an image.
    Import().decoder = app::SdlImageDecoder::Decode;
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    EXPECT_EQ(Section().pictureCount(), 0);

    DropAndPreview(game, WritePhoto(data.path(), "photo.png"));
    ASSERT_NE(Import().previewed(), nullptr);
    EXPECT_EQ(Import().previewed()->width(), 40) << "medium at first";
    // The preview is asked for again after this tap instead of being kept from before, since
    // another size means another picture.
    game.Tap(*Import().sizeButtons[0]->gameObject());
    EXPECT_EQ(Import().previewed()->width(), 24);
    EXPECT_EQ(Import().previewed()->height(), 16);
    EXPECT_EQ(Import().sizeLabel->text, "24 x 16");
    game.Tap(*Import().keepButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    ASSERT_EQ(Section().pictureCount(), 1);
    // Cells are found by picture id, and ids begin at 1, so this is the first picture kept, not
    // the second.
    game::MyPictureCell* cell = Section().CellOf(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_FALSE(cell->completed());
    EXPECT_TRUE(std::filesystem::is_regular_file(Section().SpriteFile(1)));
    // Measured before the test scrolls by itself: the gallery has to bring a picture just kept
    // into view on its own, and ScrollTo would hide a failure to do so.
    const float cellY = engine::Canvas::ScreenCentreOf(*cell->gameObject()).y;
    EXPECT_TRUE(cellY > 0 && cellY < static_cast<float>(engine::Screen::height()))
        << "the picture just kept is out of view, its cell at y = " << cellY;

    ScrollTo(*cell->gameObject());
    game.Tap(*cell->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    // Compares the database objects themselves: the level must play from the section's own
    // database, not from the gallery's.
    EXPECT_EQ(game::PictureRotate::Instance().CurrentLevel()->database.get(), Section().database.get());
    testing_support::DragDriver driver(game.run);
    ASSERT_TRUE(driver.DragTo(game.settings.targetAngles.front()));
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel)) << "the same win screen";

    // Completion is stored under the picture's id and is already there while the win screen shows,
    // before the player continues.
    EXPECT_TRUE(game::MyPictures::IsCompleted(1));
    EXPECT_TRUE(cell->completed());
    EXPECT_FALSE(AnyGalleryKeyWritten()) << "the section writes no gallery key";
    EXPECT_EQ(game::SaveKeys::LevelCompleted.Get(), 1) << "it counts as a level";
    EXPECT_EQ(game::SaveKeys::TotalFinished.Get(), 1);
    const auto& events = analytics.events();
    // Counts exact matches, name and empty parameters alike, so both a missing event and a
    // repeated one fail.
    EXPECT_EQ(
        std::count(events.begin(), events.end(), testing_support::RecordedEvent{"MyPictureCompleted", {}}),
        1);

    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    ScrollTo(*cell->gameObject());
    game.Tap(*cell->deleteButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Section().deletePanel));
    // The first round declines the deletion and the second confirms it. Nothing was removed in
    // between, so the same cell pointer can be tapped again.
    game.Tap(*Section().keepButton->gameObject());
    game.run.Step(60);
    EXPECT_EQ(Section().pictureCount(), 1) << "keeping it keeps it";
    game.Tap(*cell->deleteButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Section().deletePanel));
    game.Tap(*Section().confirmDeleteButton->gameObject());
    game.run.Step(60);
    EXPECT_EQ(Section().pictureCount(), 0);
    // Deleting has to clear the record, the completion mark and the sprite file together; a mark
    // left behind would outlive its picture.
    EXPECT_FALSE(game::SaveKeys::MyPictureRecord.At(1).IsSet());
    EXPECT_FALSE(game::SaveKeys::MyPictureComplete.At(1).IsSet());
    EXPECT_FALSE(std::filesystem::exists(Section().SpriteFile(1)));

    DropAndPreview(game, WritePhoto(data.path(), "again.png"));
    game.Tap(*Import().keepButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    // The deleted id 1 is not handed out again. The new picture gets 2 and so cannot inherit
    // anything stored for the old one.
    ASSERT_NE(Section().CellOf(2), nullptr) << "a new id";
    EXPECT_FALSE(Section().CellOf(2)->completed());
    testing_support::ExpectNoErrors(game);
}

// A refused image says why on the notice, in the player's language, and neither the screens nor the store
// change; Cancel on a preview keeps nothing.
TEST(MyPicturesInPlay, ARefusedImageIsToldOnTheNoticeAndACancelledOneKeepsNothing) {
    testing_support::TempFolder data;
    PastTheFirstStart(data.path());
    MainSceneRun game(data.path(), 6);
    Import().decoder = app::SdlImageDecoder::Decode;
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    const std::filesystem::path gif = data.path() / "moving.gif";
    ASSERT_EQ(engine::NoFollowFile::Replace(gif, "GIF89a\x01\x00\x01\x00"), "");
    // Pushed directly and not through DropAndPreview, which would fail here because a refused
    // image never gets a preview.
    engine::DroppedFiles::Push(gif);
    game.run.Step(5);
    // The expected text is looked up by its key, so the check holds in whichever language the run
    // uses.
    EXPECT_EQ(NoticeText(), game::LocalizationBase::GetText(game::LocalizationKeys::ImportNotAnImage));
    EXPECT_TRUE(testing_support::Shown(Ui().galleryPanel));
    EXPECT_FALSE(game::SaveKeys::MyPictureList.IsSet());

    DropAndPreview(game, WritePhoto(data.path(), "photo.png"));
    game.Tap(*Import().cancelButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    EXPECT_EQ(Section().pictureCount(), 0);
    // The list key was absent after the refusal and has to be absent still: a preview writes
    // nothing until the player keeps the picture.
    EXPECT_FALSE(game::SaveKeys::MyPictureList.IsSet());
    EXPECT_EQ(Import().previewed(), nullptr);
}

// The section shows what a player kept and solved at the next start.
TEST(MyPicturesInPlay, KeptAndSolvedPicturesShowAtTheNextStart) {
    testing_support::TempFolder data;
    PastTheFirstStart(data.path());
    {
        // The inner block ends this run before the next one starts on the same folder, so the
        // second run has to rely on what was stored.
        MainSceneRun game(data.path(), 7);
        Import().decoder = app::SdlImageDecoder::Decode;
        ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
        for (const char* name : {"one.png", "two.png"}) {
            DropAndPreview(game, WritePhoto(data.path(), name));
            game.Tap(*Import().keepButton->gameObject());
            ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
        }
        // Sets the mark directly instead of playing the picture, since only its survival matters
        // here. Ids follow the order of keeping: one.png is 1 and two.png is 2.
        game::MyPictures::MarkCompleted(2);
        // Removing the sprite of picture 1 forces the next start to produce the file again, while
        // picture 2 keeps its own.
        std::filesystem::remove(Section().SpriteFile(1));
    }
    MainSceneRun again(data.path(), 8);
    ASSERT_TRUE(again.StepUntilShown(Ui().galleryPanel));
    ASSERT_EQ(Section().pictureCount(), 2);
    EXPECT_FALSE(Section().CellOf(1)->completed());
    EXPECT_TRUE(Section().CellOf(2)->completed());
    EXPECT_TRUE(std::filesystem::is_regular_file(Section().SpriteFile(1))) << "drawn again from the store";
    // The database is rebuilt along with the cells: two kept pictures must give two entries, or a
    // cell would have nothing to play.
    EXPECT_EQ(Section().database->pictures.size(), 2u);
    testing_support::ExpectNoErrors(again);
}
