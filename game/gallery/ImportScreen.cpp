/*
 * Takes a player's image from a file or bytes to a stored picture. The state is the decoded image
 * and previewRecord, the picture made from it at the chosen size. Import bounds and reads the
 * file, ImportBytes decodes it, and MakePreview builds the picture, again from the same image
 * whenever ChooseSize picks another size. Keep and Cancel both end in BackToGallery, which drops
 * that state, and refusals on the way go through Refuse.
 */
#include "game/gallery/ImportScreen.h"

#include "engine/platform/DroppedFiles.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/import/ImageHeader.h"
#include "game/import/ImageImport.h"
#include "game/import/ImportedPicture.h"
#include "game/import/MyPictures.h"
#include "game/import/PictureSprite.h"
#include "game/panels/UIController.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace game {

namespace {

namespace Keys = LocalizationKeys;

const char* TextKeyOf(ImportRefusal refusal) {
    switch (refusal) {
    case ImportRefusal::NotAnImage:
        return Keys::ImportNotAnImage;
    case ImportRefusal::Damaged:
        return Keys::ImportDamaged;
    case ImportRefusal::TooLarge:
        return Keys::ImportTooLarge;
    case ImportRefusal::Animated:
        return Keys::ImportAnimated;
    case ImportRefusal::Transparent:
        return Keys::ImportTransparent;
    case ImportRefusal::SingleColour:
        return Keys::ImportSingleColour;
    case ImportRefusal::LimitReached:
        return Keys::ImportLimitReached;
    case ImportRefusal::StoreFull:
        return Keys::ImportStoreFull;
    }
    // Reached only by a value outside the enumerators above.
    return Keys::ImportDamaged;
}

bool InView(const engine::Ref<CanvasGroupAnimation>& panel) {
    // Alpha must be exactly 1, so a panel halfway through a fade does not count as in view.
    return panel && panel->gameObject()->activeInHierarchy() && panel->Group().alpha == 1 &&
           panel->Group().interactable;
}

} // namespace

void ImportScreen::Start() {
    for (std::size_t choice = 0; choice < sizeButtons.size(); ++choice) {
        if (sizeButtons[choice]) {
            // The index is captured by value, because the loop variable is gone by the time of a
            // click.
            sizeButtons[choice]->onClick.AddListener(
                *this, [this, choice] { ChooseSize(static_cast<int>(choice)); });
        }
    }
    if (keepButton) {
        keepButton->onClick.AddListener(*this, [this] { Keep(); });
    }
    if (cancelButton) {
        cancelButton->onClick.AddListener(*this, [this] { Cancel(); });
    }
    ShowChosenSize();
}

void ImportScreen::Update() {
    // The preview test keeps a second file from replacing the picture the player is deciding on.
    // Files not taken here are left for a later frame.
    if (previewRecord || !InView(UIController::Instance().galleryPanel)) {
        return;
    }
    if (const std::optional<std::filesystem::path> file = engine::DroppedFiles::Take()) {
        Import(*file);
    }
}

void ImportScreen::PickFile() {
    if (openFilePicker) {
        openFilePicker();
    } else if (notice) {
        notice->Show(LocalizationBase::GetText(Keys::ImportDropHint).value_or(""));
    }
}

void ImportScreen::Import(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code unreadable;
    // The error_code form reports a missing file as a value instead of throwing. The size is known
    // before any memory is set aside for the bytes, and a file of exactly MaxFileBytes still
    // passes.
    const std::uintmax_t size = std::filesystem::file_size(file, unreadable);
    if (unreadable) {
        Refuse({ImportRefusal::NotAnImage, "it cannot be read: " + unreadable.message()}, name);
        return;
    }
    if (size > ImageHeader::MaxFileBytes) {
        Refuse({ImportRefusal::TooLarge, "it is " + std::to_string(size) +
                                             " bytes long; an imported image has at most " +
                                             std::to_string(ImageHeader::MaxFileBytes)},
               name);
        return;
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Also fails when the file yields fewer bytes than its size promised.
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Refuse({ImportRefusal::NotAnImage, "it cannot be read"}, name);
        return;
    }
    ImportBytes(bytes, name);
}

void ImportScreen::ImportBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
    std::variant<RgbaImage, ImportFault> decoded = ImageImport::Decode(bytes, decoder);
    if (const ImportFault* fault = std::get_if<ImportFault>(&decoded)) {
        Refuse(*fault, name);
        return;
    }
    // MakePreview reads the image member, so it must be set first; if no preview comes of it,
    // dropping the image leaves ChooseSize with nothing to do.
    image = std::move(std::get<RgbaImage>(decoded));
    if (!MakePreview()) {
        image.reset();
        return;
    }
    refusal.reset();
    engine::Log::Info("ImportScreen: " + name + " is shown at " + std::to_string(previewRecord->width()) +
                      " x " + std::to_string(previewRecord->height()));
    UIController& ui = UIController::Instance();
    // The callback runs after the fade, so it holds a Ref and tests it, and the panel, at that
    // time.
    ui.HidePanel(*ui.galleryPanel, {[screen = engine::Ref<ImportScreen>(this)] {
        if (screen && screen->panel) {
            UIController::Instance().ShowPanel(*screen->panel);
        }
    }});
}

// The size picked from the image decoded: a size that leaves no picture (a few opaque pixels averaged
// away at the smallest) is refused and the preview stays as it was.
bool ImportScreen::MakePreview() {
    const int side = ImportedPicture::Sizes[static_cast<std::size_t>(sizeChoice)];
    std::variant<Palette, ImportFault> made = ImportedPicture::Make(*image, side);
    if (const ImportFault* fault = std::get_if<ImportFault>(&made)) {
        // Returns before any member is replaced, which is what keeps the former preview and its
        // file.
        Refuse(*fault, "the image at " + std::to_string(side) + " squares");
        return false;
    }
    Palette record = std::move(std::get<Palette>(made));
    // The counter gives each preview a name of its own, so the new file is written while the old
    // one still exists.
    const std::filesystem::path file = Folder() / ("preview-" + std::to_string(++previews) + ".png");
    std::string error;
    record.sprite = PictureSprite::Write(record, file, error);
    // A sprite that cannot be written is logged but is no refusal: the record still becomes the
    // preview and can be kept, as Keep drops the sprite anyway.
    if (!record.sprite) {
        engine::Log::Error("ImportScreen: the preview shows no picture: " + error);
    }
    std::error_code ignored;
    if (!previewFile.empty()) {
        std::filesystem::remove(previewFile, ignored);
    }
    previewFile = file;
    previewRecord = std::move(record);
    if (preview) {
        preview->sprite = previewRecord->sprite;
        // The longer side fills previewSide and the other follows in proportion: at 720, a picture
        // of 40 x 30 is shown at 720 x 540.
        const float longest = static_cast<float>(std::max(previewRecord->width(), previewRecord->height()));
        if (auto* layout = preview->gameObject()->GetComponent<engine::RectTransform>()) {
            layout->sizeDelta = {previewSide * static_cast<float>(previewRecord->width()) / longest,
                                 previewSide * static_cast<float>(previewRecord->height()) / longest};
        }
    }
    ShowChosenSize();
    return true;
}

void ImportScreen::ChooseSize(int choice) {
    // The range test keeps sizeChoice a valid index into Sizes, which MakePreview uses without
    // checking.
    if (choice < 0 || choice >= static_cast<int>(ImportedPicture::Sizes.size()) || !image) {
        return;
    }
    const int before = sizeChoice;
    // Set before the call because MakePreview reads it; on a refusal the former choice comes back
    // and the buttons are painted to match.
    sizeChoice = choice;
    if (!MakePreview()) {
        sizeChoice = before;
        ShowChosenSize();
    }
}

void ImportScreen::ShowChosenSize() {
    for (std::size_t choice = 0; choice < sizeButtons.size(); ++choice) {
        if (auto* face = sizeButtons[choice]
                             ? sizeButtons[choice]->gameObject()->GetComponent<engine::Image>()
                             : nullptr) {
            face->color = static_cast<int>(choice) == sizeChoice ? chosenSizeColor : otherSizeColor;
        }
    }
    // Shows the picture's real measures, and keeps its former text while there is no preview.
    if (sizeLabel && previewRecord) {
        sizeLabel->text =
            std::to_string(previewRecord->width()) + " x " + std::to_string(previewRecord->height());
    }
}

void ImportScreen::Keep() {
    if (!previewRecord) {
        return;
    }
    // Works on a copy, so a refused Keep leaves the preview whole on the panel. The copy gives up
    // its sprite, which was made with the preview file that BackToGallery deletes.
    Palette record = *previewRecord;
    record.sprite = nullptr;
    const std::variant<int, ImportFault> kept = MyPictures::Keep(record);
    if (const ImportFault* fault = std::get_if<ImportFault>(&kept)) {
        Refuse(*fault, "the picture");
        return;
    }
    const int id = std::get<int>(kept);
    engine::Log::Info("ImportScreen: kept as my picture " + std::to_string(id));
    // Refreshed at once, while the scroll waits for the panel's fade, so the section is up to date
    // before the new picture's cell is looked for.
    MyPicturesSection::Instance().Refresh();
    BackToGallery([id] { MyPicturesSection::Instance().ScrollToCell(id); });
}

void ImportScreen::Cancel() {
    if (previewRecord) {
        BackToGallery();
    }
}

void ImportScreen::BackToGallery(const std::function<void()>& beforeGallery) {
    std::error_code ignored;
    std::filesystem::remove(previewFile, ignored);
    previewFile.clear();
    // Cleared before the fade starts, so a second press of Keep or Cancel during it finds no
    // preview and does nothing.
    previewRecord.reset();
    image.reset();
    UIController& ui = UIController::Instance();
    if (panel) {
        // Copies the function, since the reference may be to a temporary that is gone when the
        // fade ends. It runs before ShowPanel, so a scroll is in place before the gallery appears.
        ui.HidePanel(*panel, {[beforeGallery] {
            if (beforeGallery) {
                beforeGallery();
            }
            UIController::Instance().ShowPanel(*UIController::Instance().galleryPanel);
        }});
    }
}

void ImportScreen::Refuse(const ImportFault& fault, const std::string& name) {
    refusal = fault;
    engine::Log::Warning("ImportScreen: " + name + " is refused: " + fault.detail);
    if (notice) {
        // The notice gets only the translated reason; the name and detail go to the log. A missing
        // translation shows as an empty text.
        notice->Show(LocalizationBase::GetText(TextKeyOf(fault.refusal)).value_or(""));
    }
}

std::filesystem::path ImportScreen::Folder() const {
    return previewFolder.empty() ? engine::Application::persistentDataPath() / "my-pictures" : previewFolder;
}

} // namespace game
