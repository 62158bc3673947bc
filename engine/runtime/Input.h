#pragma once

namespace engine {

// Keys the game reads by frame: the back key (Escape on the desktop, the back button on Android). A press
// reported by the backend during the frame's input step, or by a test between frames, reads as pressed
// until the frame has ended.
class Input {
public:
    static bool backPressed() { return back; }
    static void PressBack() { back = true; }
    // The engine calls it as each frame ends.
    static void EndFrame() { back = false; }

private:
    static inline bool back = false;
};

} // namespace engine
