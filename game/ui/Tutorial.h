#pragma once

#include "engine/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "game/core/Singleton.h"
#include "game/gameplay/Level.h"

namespace game {

// The guided first run: the tutorial database's pictures one after another, each followed by the win
// screen, whose continue button calls PlayNext again; after the last picture the gallery opens. A picture
// is recorded as complete ("Picture{0}Complete", the gallery's key of the same index) only by the following
// PlayNext, so closing the app on its win screen leaves it unrecorded. The sequence is held in memory: an
// interrupted tutorial is not resumed. A tutorial picture left by home interrupts it: the picture is
// recorded only if it was solved before it was left, the gallery is redrawn, hiddenDuringTutorial stays
// deactivated, and a later PlayNext (the win screen of a finished gallery picture still leads here) only
// ends the tutorial.
class Tutorial : public Singleton<Tutorial> {
public:
    // The clustering the tutorial's pictures are built with: easy, large clusters.
    int clusterChance = 90;
    int clusterChanceStep = 3;
    // Deactivated while tutorial pictures are played, activated when the tutorial ends.
    engine::Ref<engine::GameObject> hiddenDuringTutorial;
    // Pictures in the tutorial database, counted at wake.
    int pictureCount = 0;
    // Index of the next tutorial picture, 0 at each start of the app.
    int nextPicture = 0;

    // Records the previous picture and builds the next one, or ends the tutorial and shows the gallery.
    void PlayNext();
    // Builds the picture at index as the tutorial's next one, recording nothing: the sequence then goes on
    // from there. For opening a picture straight away.
    void PlayFrom(int index);
    // Raised as the tutorial ends or is interrupted, before the gallery shows, so the gallery can redraw
    // what was completed.
    engine::Event<>& Ended() { return ended; }

protected:
    void Awake() override;
    void Start() override;

private:
    void RecordPrevious() const;
    void End();
    void StartPicture();
    void OnLevelLeft(const Level& left);

    bool interrupted = false;
    engine::Event<> ended;
};

} // namespace game
