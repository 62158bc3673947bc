#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Singleton.h"
#include "game/gallery/GalleryGrid.h"
#include "game/gallery/MyPictureCell.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/picture/PictureDataBase.h"

#include <filesystem>
#include <vector>

namespace game {

// The gallery's "My pictures" section, after the shipped ones: the button that adds a picture, then a cell
// for each picture the player has kept (game/import/MyPictures.h), in the order kept. The section holds a
// cell for every picture that may be kept, MyPictures::MaxPictures, and shows those in use.
//
// Its database holds the kept pictures' records, by their place in the section, so that a level of one is
// built as any other. Their sprites are PNG files in spriteFolder, drawn from the stored records when one
// is missing.
//
// A delete asks first, on deletePanel: its delete button removes the picture, its keep button closes it.
class MyPicturesSection : public Singleton<MyPicturesSection> {
public:
    engine::Ref<PictureDataBase> database;
    std::vector<engine::Ref<MyPictureCell>> cells;
    engine::Ref<engine::Button> addButton;
    engine::Ref<GalleryGrid> grid;
    engine::Ref<CanvasGroupAnimation> deletePanel;
    engine::Ref<engine::Button> confirmDeleteButton;
    engine::Ref<engine::Button> keepButton;
    // Empty: "my-pictures" in the data folder.
    std::filesystem::path spriteFolder;

    // Reads the kept pictures again and shows them; the grid is laid out anew.
    void Refresh();
    // Opens the question whether to delete the picture.
    void AskToDelete(int id);
    // Deletes the picture asked about, and closes the question.
    void ConfirmDelete();
    void CloseQuestion();
    // The cell of the picture, or none.
    MyPictureCell* CellOf(int id) const;
    // Scrolls the gallery so that the picture's cell stands in the middle of the screen: a picture just
    // kept is where the player looks next, however far down the section is.
    void ScrollToCell(int id);
    int pictureCount() const { return shown; }
    std::filesystem::path SpriteFile(int id) const;

protected:
    void Start() override;

private:
    engine::SpriteRef SpriteOf(int id, const Palette& record) const;

    int shown = 0;
    int askedAbout = 0;
};

} // namespace game
