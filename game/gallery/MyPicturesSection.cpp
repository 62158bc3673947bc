/*
 * Keeps the section's cells, its database and its sprite files in step with the stored pictures.
 * Refresh is the one path for this: it loads the pictures, finds or draws each sprite, fills the
 * cells in order and replaces the database's records, so that a cell's place is also its record's
 * index. A delete runs from AskToDelete, which remembers the id, to ConfirmDelete, which removes
 * the picture and its file and refreshes.
 */
#include "game/gallery/MyPicturesSection.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/gallery/ImportScreen.h"
#include "game/import/MyPictures.h"
#include "game/import/PictureSprite.h"
#include "game/panels/UIController.h"

#include <system_error>

namespace game {

void MyPicturesSection::Start() {
    if (addButton) {
        addButton->onClick.AddListener(*this, [] { ImportScreen::Instance().PickFile(); });
    }
    if (confirmDeleteButton) {
        confirmDeleteButton->onClick.AddListener(*this, [this] { ConfirmDelete(); });
    }
    if (keepButton) {
        keepButton->onClick.AddListener(*this, [this] { CloseQuestion(); });
    }
    Refresh();
}

void MyPicturesSection::Refresh() {
    std::vector<MyPicture> pictures = MyPictures::Load();
    if (pictures.size() > cells.size()) {
        engine::Log::Error("MyPicturesSection: " + std::to_string(pictures.size()) + " pictures kept, " +
                           std::to_string(cells.size()) + " cells; the last ones are not shown");
        // Cutting the list here keeps every later place a valid index into cells.
        pictures.resize(cells.size());
    }
    std::vector<Palette> records;
    for (std::size_t place = 0; place < pictures.size(); ++place) {
        MyPicture& picture = pictures[place];
        picture.record.sprite = SpriteOf(picture.id, picture.record);
        // Added even where the cell is missing, so that a record's index stays equal to its place.
        records.push_back(picture.record);
        if (cells[place]) {
            cells[place]->Show(picture.id, static_cast<int>(place), picture.record.sprite);
        }
    }
    // Cells past the last picture are hidden but keep the id they last showed.
    for (std::size_t place = pictures.size(); place < cells.size(); ++place) {
        if (cells[place]) {
            cells[place]->gameObject()->SetActive(false);
        }
    }
    if (database) {
        database->pictures = std::move(records);
    }
    shown = static_cast<int>(pictures.size());
    if (grid) {
        grid->Arrange();
    }
}

std::filesystem::path MyPicturesSection::SpriteFile(int id) const {
    const std::filesystem::path folder =
        spriteFolder.empty() ? engine::Application::persistentDataPath() / "my-pictures" : spriteFolder;
    return folder / (std::to_string(id) + ".png");
}

// An id is never given twice, so a sprite file, once written, is the picture's for good.
engine::SpriteRef MyPicturesSection::SpriteOf(int id, const Palette& record) const {
    const std::filesystem::path file = SpriteFile(id);
    std::error_code missing;
    // With an error code a missing file gives no exception, just a status that is not a regular
    // file, and the sprite is drawn below. A symbolic link is not followed, so it does not count
    // as the file either.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, missing))) {
        return std::make_shared<engine::Sprite>(file, record.width(), record.height());
    }
    std::string error;
    engine::SpriteRef sprite = PictureSprite::Write(record, file, error);
    // A null sprite is still returned; the picture keeps its cell and its record.
    if (!sprite) {
        engine::Log::Error("MyPicturesSection: picture " + std::to_string(id) +
                           " shows no picture: " + error);
    }
    return sprite;
}

void MyPicturesSection::AskToDelete(int id) {
    askedAbout = id;
    if (deletePanel) {
        UIController::Instance().ShowPanel(*deletePanel);
    }
}

void MyPicturesSection::ConfirmDelete() {
    MyPictures::Delete(askedAbout);
    std::error_code ignored;
    // The error code keeps a file that cannot be removed from throwing, so the refresh and the
    // closing still follow.
    std::filesystem::remove(SpriteFile(askedAbout), ignored);
    // Later pictures move up a place: of the ids 3, 5 and 8, deleting 5 brings 8 from place 2 to
    // place 1.
    Refresh();
    CloseQuestion();
}

void MyPicturesSection::CloseQuestion() {
    if (deletePanel) {
        UIController::Instance().HidePanel(*deletePanel);
    }
}

void MyPicturesSection::ScrollToCell(int id) {
    const MyPictureCell* cell = CellOf(id);
    const engine::Canvas* canvas = cell ? engine::Canvas::Above(*cell->gameObject()) : nullptr;
    auto* content = grid ? grid->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvas || !content || canvas->scaleFactor() <= 0) {
        return;
    }
    // The distance from the cell's centre up to the middle of the screen, in pixels; dividing by
    // the scale factor turns it into canvas units. On a screen 1920 high a cell centred at 360
    // lies 600 below the middle, and at a scale factor of 2 the content moves up by 300.
    const float pixels = static_cast<float>(engine::Screen::height()) * 0.5f -
                         engine::Canvas::ScreenCentreOf(*cell->gameObject()).y;
    content->anchoredPosition.y += pixels / canvas->scaleFactor();
}

// Searches the shown places alone, as a hidden cell may still hold the id of a deleted picture.
MyPictureCell* MyPicturesSection::CellOf(int id) const {
    for (int place = 0; place < shown; ++place) {
        if (cells[static_cast<std::size_t>(place)] && cells[static_cast<std::size_t>(place)]->id() == id) {
            return cells[static_cast<std::size_t>(place)].get();
        }
    }
    return nullptr;
}

} // namespace game
