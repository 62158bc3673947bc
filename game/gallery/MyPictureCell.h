#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/LevelCell.h"

namespace game {

// The cell of one of the player's own pictures in the gallery's "My pictures" section. It stands for the
// picture by its id (game/import/MyPictures.h) and plays it from the section's database by its place in
// the section. Its picture shows faint with a play mark until it is solved, then whole; a tap plays it, or
// shows the solved picture on the win screen; its delete button asks the section to delete it.
//
// The cells stay outside the gallery's numbering: a solve records the picture under its own id
// (SaveKeys::MyPictureComplete) and sends its own event, "MyPictureCompleted", and never a gallery key.
class MyPictureCell : public LevelCell {
public:
    static constexpr float OpenAlpha = 0.35f;

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::GameObject> playMark;
    engine::Ref<engine::Button> deleteButton;

    // Makes the cell stand for the picture, at that place in the section, and shows it.
    void Show(int id, int place, engine::SpriteRef sprite);
    void RefreshCurrent() override;
    void MarkCompleted() override;

    int id() const { return pictureId; }
    int place() const { return sectionPlace; }
    bool completed() const { return isCompleted; }

    void OnCellTapped();

protected:
    // Binds the taps of the cell's button and of its delete button.
    void Start() override;

private:
    int pictureId = 0;
    int sectionPlace = 0;
    bool isCompleted = false;
};

} // namespace game
