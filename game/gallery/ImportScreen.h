#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/import/ImageDecoder.h"
#include "game/import/ImportFault.h"
#include "game/import/RgbaImage.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/panels/Notice.h"
#include "game/picture/Palette.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace game {

// The way from a player's image to a picture of their own: the image is checked and decoded
// (ImageImport), made into a picture at the size picked (ImportedPicture) and shown on the import panel
// with the sizes to pick from, Keep and Cancel. Keep stores it (MyPictures) and it appears in the gallery's
// "My pictures" section; Cancel goes back to the gallery with nothing changed. An image refused on the way,
// or a picture the store does not take, is told on the notice in the player's language and changes
// nothing.
//
// Images come as files (engine::DroppedFiles: dropped onto the window, named on the command line, picked
// in the browser), taken one at a time while the gallery is in view, or as bytes.
class ImportScreen : public Singleton<ImportScreen> {
public:
    engine::Ref<CanvasGroupAnimation> panel;
    engine::Ref<engine::Image> preview;
    // The preview's longer side, in canvas units.
    float previewSide = 720;
    engine::Ref<engine::Text> sizeLabel;
    // Small, medium and large: ImportedPicture::Sizes.
    std::array<engine::Ref<engine::Button>, 3> sizeButtons;
    engine::Color chosenSizeColor;
    engine::Color otherSizeColor;
    engine::Ref<engine::Button> keepButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<Notice> notice;
    ImageDecoder decoder;
    // Opens the platform's file picker, whose file comes through engine::DroppedFiles; none where there
    // is no picker (the desktop, which takes dropped files): the notice then says how to bring an image.
    std::function<void()> openFilePicker;
    // Empty: "my-pictures" in the data folder.
    std::filesystem::path previewFolder;
    // The size picked first, an index of ImportedPicture::Sizes.
    int sizeChoice = 1;

    void PickFile();
    // Reads the file and goes on as ImportBytes does; a file that cannot be read, or is larger than an
    // import takes, is refused without being read whole.
    void Import(const std::filesystem::path& file);
    // Checks, decodes and previews the image; the name is the log's.
    void ImportBytes(std::span<const std::uint8_t> bytes, const std::string& name);
    void ChooseSize(int choice);
    void Keep();
    void Cancel();

    // The picture on the preview, or none.
    const Palette* previewed() const { return previewRecord ? &*previewRecord : nullptr; }
    // The last refusal told, for whoever asks (the demo, the tests).
    const std::optional<ImportFault>& lastRefusal() const { return refusal; }

protected:
    void Start() override;
    // Takes the next waiting file once the gallery is in view.
    void Update() override;

private:
    void Refuse(const ImportFault& fault, const std::string& name);
    bool MakePreview();
    void ShowChosenSize();
    // Once the preview has faded out, beforeGallery runs and the gallery shows.
    void BackToGallery(const std::function<void()>& beforeGallery = {});
    std::filesystem::path Folder() const;

    std::optional<RgbaImage> image;
    std::optional<Palette> previewRecord;
    std::optional<ImportFault> refusal;
    std::filesystem::path previewFile;
    int previews = 0;
};

} // namespace game
