#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"
#include "game/picture/Palette.h"

#include <string>
#include <vector>

namespace engine {
class SdlWindow;
} // namespace engine

namespace loop_bench {

// Plays the main scene for the loop benchmark from the scene that survives loads: waits for a picture in
// play (the tutorial playlist's first, or with fullPicture set a 64 x 64 picture of 4096 pixels built in
// place of the playlist), presses the left mouse button and drags it round a circle, one SDL motion event
// per frame, then times measuredFrames frames after warmUpFrames and quits the application.
class LoopDriver : public engine::Behaviour {
public:
    // Set before the driver wakes.
    engine::SdlWindow* window = nullptr;
    bool fullPicture = false;
    int warmUpFrames = 60;
    // 0 or less: the drag goes on until someone else quits, and nothing is timed.
    int measuredFrames = 600;

    // Reads the seconds since the process started; set before the driver wakes.
    double (*sinceProcessStart)() = nullptr;

    // True once the drag is past its warm-up frames.
    bool warmedUp() const { return warm; }
    // When the routine first saw the main scene, in seconds after the process started.
    double mainSceneSecondsAfterStart() const { return mainSceneAt; }

    // The wall-clock length of each measured frame, from one routine step to the next.
    const std::vector<double>& frameSeconds() const { return frames; }
    // The picture that was measured, for the report.
    const std::string& pictureDescription() const { return description; }
    // Why nothing could be measured; empty when the frames were timed.
    const std::string& failure() const { return failureText; }

protected:
    void Start() override;

private:
    engine::Routine Play();
    engine::Routine BuildPicture();
    void Describe(const game::Palette& picture, const std::string& source);
    void Fail(std::string text);

    // In window units from the top-left corner, as SDL's mouse events give them.
    struct WindowPoint {
        int x = 0;
        int y = 0;
    };

    // The pointer's place on the drag circle in the given frame of the drag.
    WindowPoint CirclePoint(int frame) const;
    void PushButtonDown(WindowPoint at);
    void PushMotion(WindowPoint to);

    std::vector<double> frames;
    std::string description;
    std::string failureText;
    WindowPoint pointer;
    bool warm = false;
    double mainSceneAt = 0;
};

} // namespace loop_bench
