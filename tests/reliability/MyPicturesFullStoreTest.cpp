// A picture kept while the disk is full: the player is told, and every picture kept before is still there
// at the next start.
#include "app/SdlImageDecoder.h"
#include "engine/core/NoFollowFile.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DroppedFiles.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/ImportScreen.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/import/MyPictures.h"
#include "game/import/PngEncoder.h"
#include "game/panels/UIController.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"
#include "tests/reliability/FullDisk.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

using testing_support::MainSceneRun;

namespace {

game::UIController& Ui() {
    return game::UIController::Instance();
}

game::ImportScreen& Import() {
    return game::ImportScreen::Instance();
}

// Each seed a picture of other colours, large enough that its record takes the largest size's room.
std::filesystem::path WriteImage(const std::filesystem::path& folder, int seed) {
    // The casts keep the low eight bits, so a sum past 255 wraps instead of saturating: with seed
    // 1 the red at x = 127 is 254 + 40 = 294, stored as 38. Seeds 1 and 2 therefore give different
    // reds at every pixel.
    game::RgbaImage image(128, 96);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.At(x, y) = {static_cast<std::uint8_t>(x * 2 + seed * 40), static_cast<std::uint8_t>(y * 2),
                              static_cast<std::uint8_t>((x ^ y) + seed), 255};
        }
    }
    const std::filesystem::path file = folder / ("image-" + std::to_string(seed) + ".png");
    // Replace answers with an error text, empty on success. The check is an EXPECT because an
    // ASSERT returns without a value, which a function returning a path can't do.
    EXPECT_EQ(engine::NoFollowFile::Replace(file, game::PngEncoder::Encode(image)), "");
    return file;
}

// A failed ASSERT in here returns from this helper only: the size tap is skipped, but the calling
// test goes on.
void PreviewAtTheLargestSize(MainSceneRun& game, const std::filesystem::path& file) {
    engine::DroppedFiles::Push(file);
    ASSERT_TRUE(game.StepUntilShown(Import().panel));
    game.Tap(*Import().sizeButtons[2]->gameObject());
}

} // namespace

TEST(MyPicturesFullStore, KeepingOnAFullDiskIsToldAndLosesNoPictureKeptBefore) {
    testing_support::TempFolder data;
    std::string listBefore;
    {
        // This run only stores the privacy answer, so that the next one starts at the gallery; its
        // scope destroys it before another scene is made.
        MainSceneRun first(data.path(), 8);
        game::SaveKeys::StartPrivacyPolicy.Set(1);
    }
    {
        MainSceneRun game(data.path(), 9);
        Import().decoder = app::SdlImageDecoder::Decode;
        ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
        PreviewAtTheLargestSize(game, WriteImage(data.path(), 1));
        game.Tap(*Import().keepButton->gameObject());
        ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
        // Taken after the first picture is kept and before the second is tried, so any trace of
        // the refused picture in the list shows as a difference.
        listBefore = game::SaveKeys::MyPictureList.Get();

        PreviewAtTheLargestSize(game, WriteImage(data.path(), 2));
        {
            // Lives for the one tap that keeps the second picture, so the first was stored
            // normally.
            const testing_support::FullDisk full;
            game.Tap(*Import().keepButton->gameObject());
        }
        // Must stop the test when there is no refusal, as the next lines dereference it.
        ASSERT_TRUE(Import().lastRefusal().has_value());
        EXPECT_EQ(Import().lastRefusal()->refusal, game::ImportRefusal::StoreFull)
            << Import().lastRefusal()->detail;
        EXPECT_EQ(Ui().notice->label->text,
                  game::LocalizationBase::GetText(game::LocalizationKeys::ImportStoreFull));
        EXPECT_TRUE(testing_support::Shown(Import().panel))
            << "the preview stays to be kept later or cancelled";
        EXPECT_EQ(game::MyPicturesSection::Instance().pictureCount(), 1);
        EXPECT_EQ(game::SaveKeys::MyPictureList.Get(), listBefore);
    }
    // Closed between the two scenes, so that the new one has to open the store again and the
    // checks below see what was really saved.
    engine::KeyValueStore::Close();
    MainSceneRun again(data.path(), 10);
    ASSERT_TRUE(again.StepUntilShown(Ui().galleryPanel));
    EXPECT_EQ(game::SaveKeys::MyPictureList.Get(), listBefore);
    // Stops the test unless exactly one picture loads, which also guards the [0] below.
    ASSERT_EQ(game::MyPictures::Load().size(), 1u);
    EXPECT_EQ(game::MyPictures::Load()[0].id, 1);
    EXPECT_EQ(game::MyPicturesSection::Instance().pictureCount(), 1);
}
