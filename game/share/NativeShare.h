#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"
#include "game/panels/Notice.h"

#include <string>

namespace game {

// Shares an image of the screen with a message saying it was made in the game: the frame is captured at
// twice the screen's resolution, without the simulated ads, into "screenshot.png" in the data folder and
// handed, with the message, to the Android share sheet through the engine's bridge, titled to ask where to
// send it. Message and title are Russian on a Russian device, English on any other. Presses during a share
// are ignored, however the share ends.
class NativeShare : public engine::Behaviour {
public:
    std::string russianMessage = "Я создал это в приложении ";
    std::string russianTitle = "Куда отправить?";
    std::string englishMessage = "I created this in the application ";
    std::string englishTitle = "Where to send?";
    // After the message in either language.
    std::string messageSuffix;
    bool isSharing = false;
    // Where there is no share sheet (the desktop), it tells the player that the screenshot was saved (the
    // log says where); it tells every player when the screenshot could not be written.
    engine::Ref<Notice> notice;

    void Share();

private:
    engine::Routine ShareRoutine();
    void SendIntent(const std::string& path);
    void Tell(const char* textKey) const;
};

} // namespace game
